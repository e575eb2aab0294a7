/*
 * Turns one pad sample per frame into key edges and look motion on Input. The analog values pass
 * through a stick curve and a trigger hysteresis first, and the held flags kept between frames
 * decide which key events are sent.
 */
#include "engine/core/gamepad.h"

#include <cmath>

#include "engine/core/input.h"

namespace veldt {

namespace {

float shaped(float tilt) {
  const float a = std::fabs(tilt);
  if (a <= GamepadFeed::kDeadZone) return 0;
  // Rescaled so the curve starts from zero at the dead zone's edge: a tilt of -0.575 gives t = 0.5
  // and returns -0.25.
  const float t = std::fmin(1.0f, (a - GamepadFeed::kDeadZone) / (1 - GamepadFeed::kDeadZone));
  return std::copysign(t * t, tilt);
}

// Triggers are analog: pressed past 0.6, released below 0.4, so a resting finger does not
// flicker between the two.
bool trigger(float value, bool was) {
  return was ? value > 0.4f : value > 0.6f;
}

}  // namespace

void GamepadFeed::deliver(const GamepadState& pad, Input& input, float dt) {
  if (!pad.connected) {
    // A pad pulled out lets go of everything it held.
    key(input, kFireKey, false, fire_);
    key(input, kScopeKey, false, scope_);
    key(input, kReloadKey, false, reload_);
    key(input, kPauseKey, false, pause_);
    key(input, kConfirmKey, false, confirm_);
    return;
  }
  input.note_gamepad();
  const Vec2 tilt{shaped(pad.left_stick.x) + shaped(pad.right_stick.x),
                  shaped(pad.left_stick.y) + shaped(pad.right_stick.y)};
  // At 720 pixels high and dt of 1/60, full tilt is 28.8 pixels; both sticks together can double
  // it.
  const float pixels = kScreensPerSecond * float(input.screen_height()) * dt;
  if (tilt.x != 0 || tilt.y != 0) input.look_delta(tilt * pixels);
  key(input, kFireKey, trigger(pad.right_trigger, fire_), fire_);
  key(input, kScopeKey, trigger(pad.left_trigger, scope_), scope_);
  key(input, kReloadKey, pad.west, reload_);
  key(input, kPauseKey, pad.start, pause_);
  key(input, kConfirmKey, pad.south, confirm_);
}

// Sends only changes, so repeated calls for an unplugged pad do nothing after the first.
void GamepadFeed::key(Input& input, const char* name, bool down, bool& was) {
  if (down == was) return;
  was = down;
  if (down) {
    input.key_down(name);
  } else {
    input.key_up(name);
  }
}

}  // namespace veldt
