#pragma once
// A mission with no countdown has nothing to add a paid 30 s bonus to: at its start it drops a
// pending one, so the bonus never carries over into a later mission that has a countdown.

#include "engine/core/component.h"

namespace veldt::game {

class UnclaimedBonus : public Component {
  VELDT_COMPONENT(UnclaimedBonus)
 public:
  SceneObject* countdown = nullptr;  // the mission's countdown panel; inactive when it has none

  static void describe(Describe<UnclaimedBonus>& d);
  void start() override;
};

}  // namespace veldt::game
