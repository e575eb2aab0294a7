#include "engine/core/input.h"

#include <algorithm>
#include <cmath>

namespace veldt {

namespace {
// Keyboard axes ease toward their target at this many units per second, as players expect.
constexpr float kAxisSensitivity = 3.0f;
// The wheel: notches times this.
constexpr float kWheelAxisScale = 0.1f;
// Aim calibration. The view turns 7.5 degrees per unit of "Mouse X" unscoped (the controller's
// 15 degrees times the rifle's 0.5). A mouse moved across a 16:9 window (16/9 screen heights)
// then turns the view 90 degrees, and with the scope up the scene moves about as far on screen
// as the pointer did. Before this, one pixel was 0.1 unit: 960 degrees per sweep.
constexpr float kMouseUnitsPerScreenHeight = 6.75f;
// A touch aim drag keeps turning by half its last step while the finger rests (the swipe's
// rule), so a drag turns the view by twice its length: with this, a thumb drawn across half a
// 16:9 screen turns the view 90 degrees, unscoped.
constexpr float kTouchAimHeight = 135;
}  // namespace

const char* touch_phase_name(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Stationary:
      return "stationary";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Canceled:
      return "canceled";
  }
  return "?";
}

bool parse_touch_phase(std::string_view name, TouchPhase& out) {
  for (auto p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                 TouchPhase::Canceled}) {
    if (name == touch_phase_name(p)) {
      out = p;
      return true;
    }
  }
  return false;
}

void Input::touch(int finger_id, Vec2 position, TouchPhase phase) {
  tell({InputEvent::Kind::Touch, finger_id, phase, {position.x, position.y, 0}, {}});
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.finger_id == finger_id; });
  if (it == touches_.end()) {
    touches_.push_back({finger_id, position, {}, phase});
    return;
  }
  it->delta = it->delta + (position - it->position);
  it->position = position;
  bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  if (it->phase == TouchPhase::Began) {
    // A finger no frame has seen yet keeps Began; a quick tap that also lifted before the frame
    // ends in the next frame, so scripts see both the press and the release.
    if (ending) pending_end_.push_back({finger_id, phase});
    return;
  }
  it->phase = phase;
}

void Input::apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::Touch: return touch(e.id, {e.value.x, e.value.y}, e.phase);
    case K::KeyDown: return key_down(e.key);
    case K::KeyUp: return key_up(e.key);
    case K::PressKey: return press_key(e.key);
    case K::MouseMove: return mouse_move({e.value.x, e.value.y});
    case K::MouseDelta: return mouse_delta({e.value.x, e.value.y});
    case K::MouseButton: return mouse_button(e.id, e.phase == TouchPhase::Moved);
    case K::Scroll: return scroll(e.value.x);
    case K::Tilt: return set_tilt(e.value);
    case K::Screen: return set_screen(e.id, int(e.value.x));
    case K::AimSensitivity: return set_aim_sensitivity(e.value.x);
    case K::NoteMouse: return note_mouse();
    case K::PointerLock: return set_pointer_locked(e.id != 0);
    case K::NoteGamepad: return note_gamepad();
    case K::SafeInsets: return set_safe_insets({e.value.x, e.value.y, e.value.z, float(e.id)});
  }
}

void Input::claim_for_ui(int finger_id) {
  for (Touch& t : touches_)
    if (t.finger_id == finger_id) t.on_ui = true;
}

void Input::key_down(std::string_view key) {
  tell({InputEvent::Kind::KeyDown, 0, {}, {}, std::string(key)});
  hold(key);
}

void Input::key_up(std::string_view key) {
  tell({InputEvent::Kind::KeyUp, 0, {}, {}, std::string(key)});
  release(key);
}

void Input::press_key(std::string_view key) {
  tell({InputEvent::Kind::PressKey, 0, {}, {}, std::string(key)});
  hold(key);
  release_next_.insert(std::string(key));
}

void Input::hold(std::string_view key) {
  std::string k(key);
  if (!held_.count(k)) down_.insert(k);
  held_.insert(k);
}

void Input::release(std::string_view key) {
  std::string k(key);
  if (held_.erase(k)) up_.insert(k);
}

void Input::mouse_move(Vec2 position) {
  tell({InputEvent::Kind::MouseMove, 0, {}, {position.x, position.y, 0}, {}});
  // Screen y grows downward, the pointer's motion upward.
  if (have_mouse_)
    pending_delta_ = pending_delta_ + Vec2{position.x - mouse_.x, mouse_.y - position.y};
  mouse_ = position;
  have_mouse_ = mouse_present_ = true;
}

void Input::mouse_delta(Vec2 delta) {
  tell({InputEvent::Kind::MouseDelta, 0, {}, {delta.x, delta.y, 0}, {}});
  mouse_present_ = true;
  pending_delta_ = pending_delta_ + delta;
}

void Input::look_delta(Vec2 delta) {
  // A replay plays it back as mouse motion, which turns the view alike.
  tell({InputEvent::Kind::MouseDelta, 0, {}, {delta.x, delta.y, 0}, {}});
  pending_delta_ = pending_delta_ + delta;
}

void Input::set_safe_insets(Insets insets) {
  // Whole pixels, so a replay lays the UI out exactly as the player saw it.
  const Insets whole{std::round(insets.left), std::round(insets.right), std::round(insets.top),
                     std::round(insets.bottom)};
  if (whole.left == insets_.left && whole.right == insets_.right && whole.top == insets_.top &&
      whole.bottom == insets_.bottom)
    return;
  insets_ = whole;
  tell({InputEvent::Kind::SafeInsets, int(whole.bottom), {}, {whole.left, whole.right, whole.top},
        {}});
}

void Input::mouse_button(int button, bool down) {
  tell({InputEvent::Kind::MouseButton, button, down ? TouchPhase::Moved : TouchPhase::Began, {}, {}});
  if (down) {
    if (!mouse_held_.count(button)) mouse_down_.insert(button);
    mouse_held_.insert(button);
  } else if (mouse_held_.erase(button)) {
    mouse_up_.insert(button);
  }
}

void Input::scroll(float amount) {
  tell({InputEvent::Kind::Scroll, 0, {}, {amount, 0, 0}, {}});
  pending_scroll_ += amount;
}

bool Input::get_key(std::string_view key) const {
  return held_.count(key) > 0;
}
bool Input::get_key_down(std::string_view key) const {
  return down_.count(key) > 0;
}
bool Input::get_key_up(std::string_view key) const {
  return up_.count(key) > 0;
}
bool Input::get_mouse_button(int b) const {
  return mouse_held_.count(b) > 0;
}
bool Input::get_mouse_button_down(int b) const {
  return mouse_down_.count(b) > 0;
}
bool Input::get_mouse_button_up(int b) const {
  return mouse_up_.count(b) > 0;
}

float Input::raw_key_axis(std::string_view axis) const {
  auto held = [&](std::initializer_list<const char*> keys) {
    for (auto* k : keys)
      if (get_key(k)) return true;
    return false;
  };
  if (axis == "Horizontal")
    return (held({"d", "right"}) ? 1.0f : 0.0f) - (held({"a", "left"}) ? 1.0f : 0.0f);
  if (axis == "Vertical")
    return (held({"w", "up"}) ? 1.0f : 0.0f) - (held({"s", "down"}) ? 1.0f : 0.0f);
  return 0;
}

float Input::get_axis_raw(std::string_view axis) const {
  const float per_pixel =
      kMouseUnitsPerScreenHeight / float(std::max(height_, 1)) * aim_multiplier();
  if (axis == "Mouse X") return mouse_frame_delta_.x * per_pixel;
  if (axis == "Mouse Y") return mouse_frame_delta_.y * per_pixel * (invert_aim_ ? -1 : 1);
  if (axis == "Mouse ScrollWheel") return scroll_ * kWheelAxisScale;
  return raw_key_axis(axis);
}

float Input::get_axis(std::string_view axis) const {
  auto it = smoothed_.find(axis);
  if (it != smoothed_.end()) return it->second;
  return get_axis_raw(axis);
}

Vec2 Input::aim_drag(Vec2 screen_pixels) const {
  // A finger drawn down the screen lowers the view.
  const Vec2 drag = {screen_pixels.x, invert_aim_ ? screen_pixels.y : -screen_pixels.y};
  return drag * (kTouchAimHeight / float(std::max(height_, 1)) * aim_multiplier());
}

std::vector<std::string> Input::keys_for_button(std::string_view button) const {
  if (button == "Jump") return {"space"};
  if (button == "Fire1") return {"left ctrl", "mouse 0"};
  if (button == "Fire2") return {"left alt", "mouse 1"};
  if (button == "Fire3") return {"left shift", "mouse 2"};
  if (button == "Submit") return {"return", "enter"};
  if (button == "Cancel") return {"escape"};
  return {};
}

bool Input::get_button(std::string_view b) const {
  for (const auto& k : keys_for_button(b)) {
    if (k.starts_with("mouse ") ? get_mouse_button(k.back() - '0') : get_key(k)) return true;
  }
  return false;
}

bool Input::get_button_down(std::string_view b) const {
  for (const auto& k : keys_for_button(b)) {
    if (k.starts_with("mouse ") ? get_mouse_button_down(k.back() - '0') : get_key_down(k))
      return true;
  }
  return false;
}

bool Input::get_button_up(std::string_view b) const {
  for (const auto& k : keys_for_button(b)) {
    if (k.starts_with("mouse ") ? get_mouse_button_up(k.back() - '0') : get_key_up(k)) return true;
  }
  return false;
}

void Input::begin_frame(float dt) {
  mouse_frame_delta_ = pending_delta_;
  pending_delta_ = {};
  scroll_ = pending_scroll_;
  pending_scroll_ = 0;
  for (const char* axis : {"Horizontal", "Vertical"}) {
    float target = raw_key_axis(axis);
    float& v = smoothed_[axis];
    // Reversing direction snaps through zero, as a player expects from a keyboard.
    if (target != 0 && v != 0 && (target > 0) != (v > 0)) v = 0;
    v = move_towards(v, target, kAxisSensitivity * dt);
  }
}

void Input::end_frame() {
  down_.clear();
  up_.clear();
  mouse_down_.clear();
  mouse_up_.clear();
  // Keys pressed with press_key show as released in the next frame.
  for (const auto& k : release_next_) release(k);
  release_next_.clear();
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.delta = {};
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved)
      t.phase = TouchPhase::Stationary;
    for (const auto& [id, end] : pending_end_)
      if (id == t.finger_id) t.phase = end;
  }
  pending_end_.clear();
}

ScreenRect Input::safe_area(int width, int height) const {
  // Insets that leave nothing (a bad report) count as none.
  const float w = float(width) - insets_.left - insets_.right;
  const float h = float(height) - insets_.top - insets_.bottom;
  if (w <= 0 || h <= 0 || insets_.left < 0 || insets_.right < 0 || insets_.top < 0 ||
      insets_.bottom < 0)
    return {0, 0, float(width), float(height)};
  return {insets_.left, insets_.top, w, h};
}

}  // namespace veldt
