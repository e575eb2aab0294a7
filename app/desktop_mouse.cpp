/*
 * Turns mouse events into button presses and view motion while the pointer is locked, and into a
 * single finger's touches while it is free. set_locked() is the one place that changes between the
 * two, and it lifts what is still down.
 */
#include "app/desktop_mouse.h"

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/ui_input.h"

namespace veldt {

void DesktopMouse::button(int button, bool down, Vec2 at) {
  input_.note_mouse();
  last_at_ = at;
  if (button < 0 || button > 2) return;
  if (locked_) {
    held_[button] = down;
    input_.mouse_button(button, down);
    return;
  }
  if (button == 0) {
    // Drops a release whose finger set_locked() has already lifted.
    if (down == finger_down_) return;
    finger_down_ = down;
    input_.touch(finger_, at, down ? TouchPhase::Began : TouchPhase::Ended);
  } else if (button == 1 && mode_ == Mode::finger) {
    looking_ = down;
  }
}

void DesktopMouse::moved(Vec2 at, Vec2 motion) {
  input_.note_mouse();
  last_at_ = at;
  if (locked_ || looking_) input_.mouse_delta(motion);
  if (!locked_ && finger_down_) input_.touch(finger_, at, TouchPhase::Moved);
}

bool DesktopMouse::follow(World& world) {
  set_locked(mode_ == Mode::marksman && UiInput::wants_pointer_lock(world));
  return locked_;
}

void DesktopMouse::lost_lock() {
  set_locked(false);
}

void DesktopMouse::set_locked(bool locked) {
  if (locked == locked_) return;
  if (locked && finger_down_) {
    // The finger that pressed the button which gave the view back lifts where it was.
    input_.touch(finger_, last_at_, TouchPhase::Ended);
    finger_down_ = false;
  }
  if (!locked) {
    // A button still held is released now: once unlocked, its real release takes the finger's path
    // and would never reach mouse_button().
    for (int b = 0; b < 3; ++b)
      if (held_[b]) input_.mouse_button(b, false);
    for (bool& h : held_) h = false;
  }
  locked_ = locked;
  input_.set_pointer_locked(locked);
}

}  // namespace veldt
