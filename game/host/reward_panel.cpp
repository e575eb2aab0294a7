/*
 * Restarts the close button's delay and pop-in each time the panel is enabled, following the flags
 * that RewardStyle reports.
 */
#include "game/host/reward_panel.h"

#include "engine/core/scene_object.h"
#include "engine/res/log.h"
#include "game/host/reward_style.h"

namespace veldt::game {

void RewardPanel::describe(Describe<RewardPanel>& d) {
  d.field("panelState", &RewardPanel::panelState)
      .field("isChangeState", &RewardPanel::isChangeState)
      .field("closeBtn", &RewardPanel::closeBtn)
      .field("delayTime", &RewardPanel::delayTime);
}

void RewardPanel::on_enable() {
  if (!closeBtn) closeBtn = object().find_child("CloseBtn");
  if (!closeBtn) {
    log_line("未找到指定对象，请添加后再试");
    return;
  }
  start_sequence(show_close_button());
}

Sequence RewardPanel::show_close_button() {
  // The last showing left the button active, so it must be hidden again before the wait.
  closeBtn->set_active(false);
  if (RewardStyle::delay_close_buttons()) co_await WaitReal{delayTime};
  if (!RewardStyle::show_animation()) {
    closeBtn->set_active(true);
    co_return;
  }
  closeBtn->set_local_scale({0.1f, 0.1f, 1});
  closeBtn->set_active(true);
  // From 0.1 in steps of 0.1, about nine waits of 0.005 seconds bring it to full size.
  while (closeBtn->local_scale().x < 1.0f) {
    co_await WaitReal{0.005f};
    Vec3 s = closeBtn->local_scale();
    closeBtn->set_local_scale({s.x + 0.1f, s.y + 0.1f, s.z});
  }
}

}  // namespace veldt::game
