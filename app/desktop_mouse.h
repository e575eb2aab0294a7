#pragma once
// A desktop mouse as a marksman's hand expects it, shared by the window and the page. While
// the view wants it (UiEvents::wants_pointer_lock: the fire button is on screen, uncovered)
// the pointer is locked: the mouse turns the view, the left button fires and the right one
// raises the scope (the HUD buttons' shortcuts "mouse 0" and "mouse 1"). Elsewhere (menus,
// panels, a pause, an opening) the pointer is free and the left button is a finger on the UI.
// The finger mode keeps the left button a finger everywhere, with the right one held to turn
// the view: a way to try the touch controls with a mouse.

#include "engine/core/math.h"

namespace veldt {

class Input;
class World;

class DesktopMouse {
 public:
  enum class Mode { marksman, finger };
  DesktopMouse(Input& input, Mode mode, int finger_id) : input_(input), mode_(mode), finger_(finger_id) {}

  // Events between frames. Positions are screen points; `motion` is the pointer's own motion
  // in pixels, y up (a locked pointer has no position to speak of).
  void button(int button, bool down, Vec2 at);  // 0 left, 1 right, 2 middle
  void moved(Vec2 at, Vec2 motion);
  // After each game frame: locks or frees the pointer as the game now wants. Returns whether it
  // is locked; the shell hides and captures the cursor accordingly.
  bool follow(World& world);
  // The shell lost the lock by itself (a browser's Esc, the window losing focus).
  void lost_lock();

  bool locked() const { return locked_; }
  // The cursor is captured: locked, or the finger mode's right button held.
  bool captured() const { return locked_ || looking_; }
  Mode mode() const { return mode_; }

 private:
  void set_locked(bool locked);

  Input& input_;
  Mode mode_;
  int finger_;
  bool finger_down_ = false;
  bool looking_ = false;
  bool locked_ = false;
  bool held_[3] = {};
  Vec2 last_at_{};
};

}  // namespace veldt
