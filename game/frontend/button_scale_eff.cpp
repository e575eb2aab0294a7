/*
 * Pulses an object's size with two cooperating parts: pulse() moves the scale one step and waits,
 * while fixed_update() turns the direction round at the bounds through isAdd. Enabling prepares
 * the rig and settles the bounds before the pulse starts. Once a step finds the time scale is not
 * 1, the pulse ends and the rig carries on until the next enabling.
 */
#include "game/frontend/button_scale_eff.h"

#include <string>

#include "engine/anim/animator_rig.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt::game {

void ButtonScaleEff::describe(Describe<ButtonScaleEff>& d) {
  d.field("scaleStartValue", &ButtonScaleEff::scaleStartValue)
      .field("scaleEndValue", &ButtonScaleEff::scaleEndValue)
      .field("scaleCD", &ButtonScaleEff::scaleCD)
      .field("animator", &ButtonScaleEff::animator)
      .field("isAdd", &ButtonScaleEff::isAdd);
}

void ButtonScaleEff::on_enable() {
  prepare_animator();
  // Equal or reversed bounds leave no range to swing in, so defaults replace them.
  if (scaleStartValue >= scaleEndValue) {
    log_line("缩放参数错误，请重新设置");
    scaleStartValue = 1.0f;
    scaleEndValue = 1.4f;
  }
  start_sequence(pulse());
}

// The animation stays off until a pulse step finds the game not at normal speed.
void ButtonScaleEff::prepare_animator() {
  animator = object().get_component<AnimatorRig>();
  if (!animator) return;
  // Lets the animation move while the game is frozen.
  animator->unscaled_time = true;
  if (!animator->set_controller(kController))
    log_line(object().path() + ": ButtonScaleEff: no animation controller \"" +
             std::string(kController) + "\"");
  animator->set_enabled(false);
}

Sequence ButtonScaleEff::pulse() {
  for (;;) {
    if (world().time().time_scale != 1) {
      if (animator) animator->set_enabled(true);
      co_return;
    }
    // From 1.0 to 1.4 takes about 40 steps, each followed by a wait of scaleCD.
    float step = isAdd ? 0.01f : -0.01f;
    Vec3 s = object().local_scale();
    object().set_local_scale({s.x + step, s.y + step, s.z + step});
    co_await WaitGame{scaleCD};
  }
}

void ButtonScaleEff::fixed_update() {
  // Only x is compared; all axes move by the same step, so their differences remain.
  float x = object().local_scale().x;
  if (isAdd && x >= scaleEndValue)
    isAdd = false;
  else if (!isAdd && x <= scaleStartValue)
    isAdd = true;
}

}  // namespace veldt::game
