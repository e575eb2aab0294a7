#pragma once
// Marks the mission description panel; it has no behaviour of its own.

#include "engine/core/component.h"

namespace veldt::game {

class missionPanel : public Component {
  VELDT_COMPONENT(missionPanel)
 public:
  static void describe(Describe<missionPanel>&) {}
};

}  // namespace veldt::game
