/*
 * Shows one named reward panel at a time over a shared backdrop and closes it again.
 * ShowThisRewardPanel starts the pop-in for the match and hides the others; the button handlers
 * close the panel, report its state to the bridge and, for the two reward buttons, then open a
 * video. Without a bridge the panels still close, but no video starts.
 */
#include "game/host/reward_canvas.h"

#include "engine/core/scene_object.h"
#include "engine/res/log.h"
#include "game/bridge/constant.h"
#include "game/host/reward_panel.h"
#include "game/host/reward_style.h"

namespace veldt::game {

void RewardCanvas::describe(Describe<RewardCanvas>& d) {
  d.field("rewardPanels", &RewardCanvas::rewardPanels)
      .field("rewardPanel", &RewardCanvas::rewardPanel)
      .method("ShowThisRewardPanel", &RewardCanvas::ShowThisRewardPanel)
      .method("OnCloseBtnClick", &RewardCanvas::OnCloseBtnClick)
      .method("OnGetRewardBtnClick", &RewardCanvas::OnGetRewardBtnClick)
      .method("OnDoubleRewardBtnClick", &RewardCanvas::OnDoubleRewardBtnClick);
}

void RewardCanvas::start() {
  // Replaces whatever the scene stored in the described field; only a child of this name serves as
  // the backdrop.
  rewardPanel = object().find_child("RewardPanel");
  if (rewardPanel) {
    rewardPanel->set_active(false);
  } else {
    log_line("未找到指定对象，无法初始化");
  }
  if (rewardPanels.empty()) {
    log_line("未找到指定对象，无法初始化");
    return;
  }
  for (auto* panel : rewardPanels)
    if (panel) panel->set_active(false);
}

void RewardCanvas::ShowThisRewardPanel(std::string name) {
  if (rewardPanels.empty()) {
    log_line("未找到指定对象，请添加后再试");
    return;
  }
  for (auto* panel : rewardPanels) {
    if (!panel) continue;
    // If no name matches, the listed panels all end up hidden and the backdrop stays as it was.
    if (panel->name == name) {
      start_sequence(pop_in(panel));
    } else {
      panel->set_active(false);
    }
  }
}

// Real time: the panels pop in while the game is paused.
Sequence RewardCanvas::pop_in(SceneObject* panel) {
  if (rewardPanel) rewardPanel->set_active(true);
  if (!RewardStyle::show_animation()) {
    panel->set_active(true);
    co_return;
  }
  // Shrunk before it is activated, so it is never shown at full size before the animation.
  panel->set_local_scale({0.1f, 0.1f, 1});
  panel->set_active(true);
  // Overshoots, then settles: from 0.1, fifteen steps of 0.075 reach about 1.225, and five steps
  // of 0.05 bring it back to about 0.975, the first value not above 1.
  while (panel->local_scale().x < 1.2f) {
    co_await WaitReal{0.01f};
    Vec3 s = panel->local_scale();
    panel->set_local_scale({s.x + 0.075f, s.y + 0.075f, s.z});
  }
  while (panel->local_scale().x > 1.0f) {
    co_await WaitReal{0.01f};
    Vec3 s = panel->local_scale();
    panel->set_local_scale({s.x - 0.05f, s.y - 0.05f, s.z});
  }
}

void RewardCanvas::OnCloseBtnClick(RewardPanel* panel) {
  if (!panel) return;
  panel->object().set_active(false);
  if (rewardPanel) rewardPanel->set_active(false);
  Constant* bridge = Constant::instance;
  if (!bridge) return;
  if (panel->isChangeState) bridge->changeState(panel->panelState);
  bridge->closeNativeIcon();
}

void RewardCanvas::OnGetRewardBtnClick(RewardPanel* panel) {
  close_and_play(panel, "领取奖励");
}

void RewardCanvas::OnDoubleRewardBtnClick(RewardPanel* panel) {
  close_and_play(panel, "领取双倍奖励");
}

// The callbacks grant nothing: a screen that uses these panels adds its reward here.
void RewardCanvas::close_and_play(RewardPanel* panel, const char* first_line) {
  if (!panel) return;
  // Closing comes first, so the host hears of the panel's state before the video is requested.
  OnCloseBtnClick(panel);
  if (!Constant::instance) return;
  // Copied so the callback does not need the panel when it runs; first_line is a string literal
  // and outlives the call.
  int state = panel->panelState;
  Constant::instance->openVideo(*this, [first_line, state] {
    log_line(first_line);
    if (state == 1) log_line("111");
    if (state == 2) log_line("222");
  });
}

}  // namespace veldt::game
