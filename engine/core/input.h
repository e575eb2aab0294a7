#pragma once
// Input as the scripts read it: touches with phases, mouse, keys pressed this frame and held,
// the virtual axes and buttons, device tilt. Everything is injectable: the window, the web page,
// the sim and tests feed it between frames.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace veldt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* touch_phase_name(TouchPhase phase);
bool parse_touch_phase(std::string_view name, TouchPhase& out);

// Positions are screen points: pixels from the top left, y down (ScreenRect), as the window,
// the page and a phone's touch screen give them.
struct Touch {
  int finger_id = 0;
  Vec2 position;
  Vec2 delta;
  TouchPhase phase = TouchPhase::Began;
  // The finger went down on the UI (a button, or an image that takes touches): it belongs to
  // the UI until it lifts, and the game's touch areas leave it alone.
  bool on_ui = false;
};

// What was fed to the input between frames, as a replay keeps it.
struct InputEvent {
  enum class Kind { Touch, KeyDown, KeyUp, PressKey, MouseMove, MouseDelta, MouseButton, Scroll,
                    Tilt, Screen, AimSensitivity, NoteMouse, PointerLock, SafeInsets,
                    NoteGamepad };
  Kind kind = Kind::Touch;
  int id = 0;  // finger, mouse button (down: phase 1), screen width; touch phase as `phase`
  TouchPhase phase = TouchPhase::Began;
  Vec3 value{};  // position, delta, amount, tilt, screen height in x; insets left, right, top
                 // (bottom as `id`)
  std::string key;
};

// Told of every event fed to an input (the replay recorder).
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void fed(const InputEvent& event) = 0;
};

class Input {
 public:
  // Feeds a recorded event through the injection below.
  void apply(const InputEvent& event);
  void set_listener(InputListener* listener) { listener_ = listener; }

  // Injection, between frames.
  void touch(int finger_id, Vec2 position, TouchPhase phase);
  void key_down(std::string_view key);
  void key_up(std::string_view key);
  void press_key(std::string_view key);  // down for one frame, released at the next
  // A screen point; its move from the last feeds "Mouse X"/"Mouse Y".
  void mouse_move(Vec2 position);
  // The pointer's own motion (pointer locked), and the same from a gamepad's stick (no mouse
  // implied): pixels with y up, as the view's pitch turns.
  void mouse_delta(Vec2 delta);
  void look_delta(Vec2 delta);
  void mouse_button(int button, bool down);
  void scroll(float amount);
  void set_tilt(Vec3 acceleration) {
    tilt_ = acceleration;
    tell({InputEvent::Kind::Tilt, 0, {}, acceleration, {}});
  }
  // The UI's pointer routing marks a finger that went down on it (Touch::on_ui).
  void claim_for_ui(int finger_id);
  void set_screen(int width, int height) {
    width_ = width;
    height_ = height;
    tell({InputEvent::Kind::Screen, width, {}, {float(height), 0, 0}, {}});
  }
  // The screen's edges that notches and rounded corners cover, in whole pixels; the UI lays
  // out inside them (a browser page reports them, other screens have none).
  struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  void set_safe_insets(Insets insets);
  Insets safe_insets() const { return insets_; }
  // The part of a `width` x `height` screen clear of the insets.
  ScreenRect safe_area(int width, int height) const;
  // The window or the page holds the pointer for mouse look: the mouse is then no pointer on
  // the UI, and its buttons click the buttons that take them as shortcuts ("mouse 0").
  void set_pointer_locked(bool locked) {
    pointer_locked_ = locked;
    tell({InputEvent::Kind::PointerLock, locked, {}, {}, {}});
  }
  bool pointer_locked() const { return pointer_locked_; }
  // The player's aim setting: a multiplier of the turn per pixel (1: as calibrated below).
  void set_aim_sensitivity(float multiplier) {
    aim_sensitivity_ = multiplier;
    tell({InputEvent::Kind::AimSensitivity, 0, {}, {multiplier, 0, 0}, {}});
  }
  void set_scoped_sensitivity(float multiplier) { scoped_sensitivity_ = multiplier; }
  void set_invert_aim(bool invert) { invert_aim_ = invert; }
  // The rifle's scope is up (the rifle says so every frame): the scoped multiplier applies.
  void set_aim_scoped(bool scoped) { aim_scoped_ = scoped; }

  // Queries.
  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  bool get_key(std::string_view key) const;
  bool get_key_down(std::string_view key) const;
  bool get_key_up(std::string_view key) const;
  bool any_key_down() const { return !down_.empty(); }
  bool any_mouse_button_down() const { return !mouse_down_.empty(); }
  bool get_mouse_button(int button) const;
  bool get_mouse_button_down(int button) const;
  bool get_mouse_button_up(int button) const;
  Vec2 mouse_position() const { return mouse_; }
  // "Horizontal", "Vertical" (smoothed keyboard axes), "Mouse X", "Mouse Y",
  // "Mouse ScrollWheel"; an unknown axis reads 0. "Mouse X" and "Mouse Y" count the motion in
  // screen heights (see kMouseUnitsPerScreenHeight), so a sweep turns the view alike in a
  // window of any size.
  float get_axis(std::string_view axis) const;
  float get_axis_raw(std::string_view axis) const;
  // "Jump" (space), "Fire1" (left mouse or left ctrl), "Fire2", "Submit", "Cancel".
  bool get_button(std::string_view button) const;
  bool get_button_down(std::string_view button) const;
  bool get_button_up(std::string_view button) const;
  Vec3 acceleration() const { return tilt_; }
  float aim_sensitivity() const { return aim_sensitivity_; }  // the unscoped setting
  // The multiplier in force: the scoped one while the scope is up.
  float aim_multiplier() const { return aim_scoped_ ? scoped_sensitivity_ : aim_sensitivity_; }
  bool invert_aim() const { return invert_aim_; }
  // The player has a mouse (and keys): a window says so, a browser once the mouse is used.
  bool has_mouse() const { return mouse_present_; }
  void note_mouse() {
    mouse_present_ = true;
    tell({InputEvent::Kind::NoteMouse, 0, {}, {}, {}});
  }
  // The player holds a gamepad (web/app feed it through GamepadFeed).
  bool has_gamepad() const { return gamepad_present_; }
  void note_gamepad() {
    gamepad_present_ = true;
    tell({InputEvent::Kind::NoteGamepad, 0, {}, {}, {}});
  }
  // A touch drag across the screen (pixels, y down) as the aim turns by it: y up, as the view's
  // pitch, in pixels of a screen kTouchAimHeight tall, times the player's setting (y turned
  // over again when the aim is inverted), so a thumb turns the view alike on every screen and
  // density. "Mouse Y" follows the same settings.
  Vec2 aim_drag(Vec2 screen_pixels) const;
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }

  // Frame boundaries, called by the world.
  void begin_frame(float unscaled_dt);
  void end_frame();

 private:
  // The key's state, untold: injection tells the listener once per event.
  void hold(std::string_view key);
  void release(std::string_view key);
  std::vector<std::string> keys_for_button(std::string_view button) const;
  float raw_key_axis(std::string_view axis) const;

  std::vector<Touch> touches_;
  std::vector<std::pair<int, TouchPhase>> pending_end_;  // taps that lifted before a frame saw them
  std::set<std::string, std::less<>> held_, down_, up_, release_next_;
  std::set<int> mouse_held_, mouse_down_, mouse_up_;
  Vec2 mouse_{}, mouse_frame_delta_{}, pending_delta_{};
  bool have_mouse_ = false;  // a position to take the next absolute move's delta from
  bool mouse_present_ = false;
  bool gamepad_present_ = false;
  bool pointer_locked_ = false;
  float scroll_ = 0, pending_scroll_ = 0;
  Vec3 tilt_{0, 0, -1};
  int width_ = 1280, height_ = 720;
  Insets insets_;
  float aim_sensitivity_ = 1;
  float scoped_sensitivity_ = 1;
  bool invert_aim_ = false;
  bool aim_scoped_ = false;
  std::map<std::string, float, std::less<>> smoothed_;
  InputListener* listener_ = nullptr;
  void tell(InputEvent event) {
    if (listener_) listener_->fed(event);
  }
};

}  // namespace veldt
