#pragma once
// A gamepad, fed to the engine's input once a frame as the controls a player expects of it:
// the sticks turn the view (as the mouse does), the right trigger fires, the left trigger
// raises the scope, X reloads, Start pauses and A confirms. The platform samples the pad (the
// window's gamepad mapping, the browser's standard one) into a GamepadState; GamepadFeed
// turns it into keys and look motion. Buttons that carry the keys below as their shortcut or
// pad shortcut (content/prefabs/player_rig.json) are clicked by them.

#include "engine/core/math.h"

namespace veldt {

class Input;

struct GamepadState {
  bool connected = false;
  Vec2 left_stick, right_stick;  // -1 to 1, x right and y up
  float left_trigger = 0, right_trigger = 0;  // 0 to 1
  bool south = false, west = false, start = false;  // A, X and Start in the common layout
};

class GamepadFeed {
 public:
  // The keys the pad presses.
  static constexpr const char* kFireKey = "gamepad fire";
  static constexpr const char* kScopeKey = "gamepad scope";
  static constexpr const char* kReloadKey = "r";
  static constexpr const char* kPauseKey = "escape";
  static constexpr const char* kConfirmKey = "return";
  // A stick at full tilt turns the view this many screen heights of mouse motion a second
  // (about 120 degrees a second unscoped); a tilt within the dead zone turns nothing, and the
  // rest of the way turns with the square of the tilt, so small tilts aim finely.
  static constexpr float kScreensPerSecond = 2.4f;
  static constexpr float kDeadZone = 0.15f;

  // Feeds this frame's state, `dt` real seconds after the last.
  void deliver(const GamepadState& pad, Input& input, float dt);

 private:
  void key(Input& input, const char* name, bool down, bool& was);
  bool fire_ = false, scope_ = false, reload_ = false, pause_ = false, confirm_ = false;
};

}  // namespace veldt
