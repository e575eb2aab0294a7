/*
 * Chooses the canvas for the orientation at start, then routes each state change either to the
 * host or to a panel on that canvas. While alive it also answers RewardStyle's questions, which is
 * how its two animation flags reach the canvases and panels.
 */
#include "game/host/reward_controller.h"

#include "engine/core/scene_object.h"
#include "engine/res/log.h"
#include "game/bridge/constant.h"
#include "game/host/reward_canvas.h"

namespace veldt::game {

void RewardController::describe(Describe<RewardController>& d) {
  d.field("isPortrait", &RewardController::isPortrait)
      .field("isShowAni", &RewardController::isShowAni)
      .field("isDelayShows", &RewardController::isDelayShows)
      .field("isReward", &RewardController::isReward)
      .field("currentCanvas", &RewardController::currentCanvas);
}

RewardController::~RewardController() {
  // Checked against this, so a controller that goes away late does not clear a newer one's
  // registration.
  if (Instance == this) Instance = nullptr;
}

void RewardController::awake() {
  Instance = this;
  use();
  object().keep_across_loads();
}

void RewardController::on_destroy() {
  if (Instance == this) Instance = nullptr;
  stop_using();
}

void RewardController::start() {
  SceneObject* portrait = object().find_child("RewardCanvas_Portrait");
  SceneObject* landscape = object().find_child("RewardCanvas_Landscape");
  if (!portrait || !landscape) {
    log_line("未找到指定 Canvas ");
    // Leaves before the host is asked, so isReward keeps its value; at the default false, states
    // go straight to the host.
    return;
  }
  portrait->set_active(isPortrait);
  landscape->set_active(!isPortrait);
  currentCanvas = (isPortrait ? portrait : landscape)->get_component<RewardCanvas>();
  if (Constant::instance) isReward = Constant::instance->getReward();
}

void RewardController::ChangeThePanelState(int state, std::string rewardPanel) {
  Constant* bridge = Constant::instance;
  if (!bridge) return;
  if (!isReward || rewardPanel.empty()) {
    bridge->changeState(state);
  } else if (state == 1 && bridge->getChannel() == "vivo") {
    bridge->changeState(1);
  } else {
    if (currentCanvas) currentCanvas->ShowThisRewardPanel(rewardPanel);
    bridge->openNativeIcon();
  }
}

}  // namespace veldt::game
