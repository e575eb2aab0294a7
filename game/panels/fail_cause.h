#pragma once
// One cause a mission's fail panel can name, told by what the scene shows when the panel comes
// up: `animal` in the pose `pose` (a bool of its rig; empty: any pose) and, when `at` is set,
// standing on `at`. The panel's FailReason names the first cause that holds, in the order the
// components sit on the panel.

#include <string>

#include "engine/core/component.h"

namespace veldt::game {

class FailCause : public Component {
  VELDT_COMPONENT(FailCause)
 public:
  SceneObject* animal = nullptr;
  std::string pose;
  SceneObject* at = nullptr;
  std::string key;  // the language key of the line

  static void describe(Describe<FailCause>& d);
  bool holds() const;
};

}  // namespace veldt::game
