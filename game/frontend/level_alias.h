#pragma once
// The scenes named by bare level numbers ("1" to "12", which the numbered level buttons load)
// are aliases: each holds only this component, which loads the mission's own scene at once.
// So each mission lives in one scene file, and a restart reloads it under its own name.

#include <string>

#include "engine/core/component.h"

namespace veldt::game {

class LevelAlias : public Component {
  VELDT_COMPONENT(LevelAlias)
 public:
  std::string scene;  // the mission's scene

  static void describe(Describe<LevelAlias>& d) { d.field("scene", &LevelAlias::scene); }
  void start() override;
};

}  // namespace veldt::game
