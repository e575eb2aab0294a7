/*
 * Shows the button only while the current rifle is scoped and turns holding it into a held breath.
 * holding_ carries the last frame's state so that the release can be noticed.
 */
#include "game/shooting/hold_breath_button.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "game/shooting/gun.h"
#include "game/shooting/gun_handdle.h"

namespace veldt::game {

void HoldBreathButton::describe(Describe<HoldBreathButton>& d) {
  d.field("gunHanddle", &HoldBreathButton::gunHanddle).field("button", &HoldBreathButton::button);
}

void HoldBreathButton::update() {
  if (!gunHanddle || !button) return;
  Gun* gun = gunHanddle->CurrentGun;
  const bool scoped = gun && gun->Zooming && gunHanddle->object().active_in_hierarchy();
  if (button->object().active_self() != scoped) button->object().set_active(scoped);
  const bool hold = scoped && button->pressed();
  // Written every frame while held, after the desktop controller's own write of the breath.
  if (hold) gunHanddle->HoldBreath(0);
  // Sent once, on the frame the hold ends, including when the scope drops with the finger still
  // down.
  if (holding_ && !hold) gunHanddle->HoldBreath(1);
  holding_ = hold;
}

}  // namespace veldt::game
