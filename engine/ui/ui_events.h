#pragma once
// Pointer routing to the buttons, once per frame before the scripts' update: the app installs
// it with world.set_pointer_phase(&UiEvents::process). A touch or a left mouse press lands on the
// top-most raycast target under it (a button, or an image with raycast_target that covers what lies
// below); when that target belongs to an interactable button (its own object or the nearest parent
// with one), the button is pressed. Releasing the same pointer over the same button clicks it once;
// a release elsewhere, or a cancelled touch, only lets go. A finger that goes down on any raycast
// target is marked as the UI's (Touch::on_ui), so the game's touch areas beneath never read it.
// A key pressed this frame clicks the top-most button that carries it and that a tap at its
// centre would reach, so a panel over a button also keeps its key away, and one press is one
// click. While the pointer is locked for mouse look, the mouse points at nothing and its
// buttons act as keys ("mouse 0" is the left button). Then the sliders follow the pointers
// that hold them.

#include "engine/core/math.h"

namespace veldt {

class UiButton;
class World;

class UiEvents {
 public:
  // Routes this frame's touches, left mouse button and button keys.
  static void process(World& world);
  // The button a press at screen point `point` reaches on the world's screen, or null
  // when nothing or a plain image is on top there.
  static UiButton* button_at(World& world, Vec2 point);
  // The app went to the background: clicks each button marked click_when_hidden that a tap at
  // its centre would reach (a pause button under its own pause panel is not). Between frames.
  static void app_hidden(World& world);
  // A button that takes a mouse button as its shortcut is on screen and uncovered: the view
  // wants the pointer locked (the window and the page lock it, and free it otherwise).
  static bool wants_pointer_lock(World& world);
};

}  // namespace veldt
