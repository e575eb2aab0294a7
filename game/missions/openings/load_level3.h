#pragma once
// Mission 3's opening hands over through level3(), bound in the scene.

#include "engine/core/component.h"

namespace veldt::game {

class LoadLevel3 : public Component {
  VELDT_COMPONENT(LoadLevel3)
 public:
  static void describe(Describe<LoadLevel3>& d) { d.method("level3", &LoadLevel3::level3); }
  void level3();
};

}  // namespace veldt::game
