#pragma once
// A clickable button. Scenes bind listeners to `onClick` (a described method of a component,
// with at most one argument); scripts add code listeners. UiInput presses and clicks it from
// touches, the mouse and its shortcut key; click() does the same at once for tests and the sim.

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace veldt {

class UiButton : public Component {
  VELDT_COMPONENT(UiButton)
 public:
  Event onClick;
  bool interactable = true;
  std::string click_sound = "click";  // played on each click; empty for silence
  // A key that clicks the button as a tap on it would (e.g. "escape" on a pause button); empty
  // for none. UiInput gives each press to one button.
  std::string shortcut;
  // A gamepad's key that clicks it as well (e.g. "gamepad fire", engine/core/gamepad.h).
  std::string pad_shortcut;
  // Clicked when the app goes to the background (a hidden page, a window that lost focus), as
  // a pause button is, so a player who comes back finds the game paused.
  bool click_when_hidden = false;

  static void describe(Describe<UiButton>& d);

  // Runs the listeners when the button is interactable, enabled and active; false otherwise.
  bool click();
  // Held down by a finger or the mouse (the renderer darkens it).
  bool pressed() const { return pointer_ != kNoPointer; }

  // Pointer routing, from UiInput: a press by `pointer`, and its end over the button or not.
  void pointer_down(int pointer) { pointer_ = pointer; }
  void pointer_up(int pointer, bool over);
  void pointer_cancel(int pointer);
  bool pressed_by(int pointer) const { return pointer_ == pointer && pressed(); }
  // The pointer holding the button: a finger id, or kMousePointer for the mouse.
  int pointer() const { return pointer_; }
  static constexpr int kMousePointer = -1;

  void on_disable() override { pointer_ = kNoPointer; }

 private:
  static constexpr int kNoPointer = -1000;
  int pointer_ = kNoPointer;
};

}  // namespace veldt
