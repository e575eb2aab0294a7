/*
 * Runs a timer that brings a hidden offer back. A press hides the offer and sets isShow, update
 * adds up game time while that flag is set, and at 30 seconds BtnTimeCloss shows the offer again.
 */
#include "game/host/game_reward.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"

namespace veldt::game {

void GameReward::describe(Describe<GameReward>& d) {
  d.field("btns", &GameReward::btns)
      .field("time", &GameReward::time)
      .field("isShow", &GameReward::isShow)
      .field("RewardProps", &GameReward::RewardProps)
      .method("BtnTimeCloss", &GameReward::BtnTimeCloss);
}

void GameReward::start() {
  for (auto* btn : btns) {
    if (!btn) continue;
    // A press while the offer is away leaves the count running: the offer returns on time.
    btn->onClick.add_listener([this] {
      isShow = true;
      if (RewardProps) RewardProps->set_active(false);
    });
  }
}

void GameReward::update() {
  if (!isShow) return;
  time += world().time().delta_time();
  if (time >= 30) {
    isShow = false;
    BtnTimeCloss();
    // Without this reset the next press would bring the offer back on the following update.
    time = 0;
  }
}

void GameReward::BtnTimeCloss() {
  if (RewardProps) RewardProps->set_active(true);
}

}  // namespace veldt::game
