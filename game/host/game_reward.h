#pragma once
// A timed reward offer: pressing one of its buttons hides the offer, which comes back after
// 30 seconds of game time (paused time does not count).

#include <vector>

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
class UiButton;
}  // namespace veldt

namespace veldt::game {

class GameReward : public Component {
  VELDT_COMPONENT(GameReward)
 public:
  std::vector<UiButton*> btns;
  float time = 0;
  bool isShow = false;  // the offer is away and the count runs
  SceneObject* RewardProps = nullptr;

  static void describe(Describe<GameReward>& d);
  void start() override;
  void update() override;

  void BtnTimeCloss();
};

}  // namespace veldt::game
