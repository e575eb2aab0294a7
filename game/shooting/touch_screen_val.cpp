/*
 * Turns the frame's touches into presses, releases and drags for one rectangle of the screen, and
 * draws its background and knob. Initial turns the anchor and offset into AreaTouch, which the
 * reading methods test fingers against. Draw recomputes it first, so a changed screen size takes
 * effect there. The reading methods share IsPressed and buttonPosition, which the drawing then
 * shows.
 */
#include "game/shooting/touch_screen_val.h"

#include "engine/core/overlay.h"
#include "engine/core/world.h"

namespace veldt::game {

void TouchScreenVal::describe(Describe<TouchScreenVal>& d) {
  d.field("Position", &TouchScreenVal::Position)
      .field("ButtonArea", &TouchScreenVal::ButtonArea)
      .field("controllerPositionTemp", &TouchScreenVal::controllerPositionTemp)
      .field("controllerPositionNext", &TouchScreenVal::controllerPositionNext)
      .field("ImgBG", &TouchScreenVal::ImgBG)
      .field("ImgButton", &TouchScreenVal::ImgButton)
      .field("IsPressed", &TouchScreenVal::IsPressed)
      .field("buttonPosition", &TouchScreenVal::buttonPosition)
      .field("buttonPositionInitial", &TouchScreenVal::buttonPositionInitial);
}

// Entries missing from a list that is too short read as 0, so a list of two gives an offset and an
// empty size.
ScreenRect TouchScreenVal::button_area() const {
  auto at = [&](size_t i) { return i < ButtonArea.size() ? ButtonArea[i] : 0.0f; };
  return {at(0), at(1), at(2), at(3)};
}

void TouchScreenVal::set_area(ScreenRect buttonArea, TouchPosition position) {
  ButtonArea = {buttonArea.x, buttonArea.y, buttonArea.w, buttonArea.h};
  Position = position;
  Initial();
}

// Offsets add to the anchored place, so a right or bottom anchor needs negative ones to move
// inwards. On a 1920 x 1080 screen, a 100 x 100 area at BottomRight with offset (-20, -20) starts
// at (1800, 960).
void TouchScreenVal::Initial() {
  const Input& input = world().input();
  float W = float(input.screen_width()), H = float(input.screen_height());
  float W2 = float(input.screen_width() / 2), H2 = float(input.screen_height() / 2);
  ScreenRect b = button_area();
  float x = 0, y = 0;
  switch (Position) {
    case Top:
      x = W2 - b.w / 2 + b.x;
      y = b.y;
      break;
    case Middle:
      x = W2 - b.w / 2 + b.x;
      y = H2 - b.h / 2 + b.y;
      break;
    case Bottom:
      x = W2 - b.w / 2 + b.x;
      y = H - b.h + b.y;
      break;
    case TopLeft:
      x = b.x;
      y = b.y;
      break;
    case TopRight:
      x = W - b.w + b.x;
      y = b.y;
      break;
    case MiddleLeft:
      x = b.x;
      y = H2 - b.h / 2 + b.y;
      break;
    case MiddleRight:
      x = W - b.w + b.x;
      y = H2 - b.h / 2 + b.y;
      break;
    case BottomLeft:
      x = b.x;
      y = H - b.h + b.y;
      break;
    case BottomRight:
      x = W - b.w + b.x;
      y = H - b.h + b.y;
      break;
    // Position is a plain int, so a value outside the enum lands here and puts the area at the top
    // left corner, offset ignored.
    default:
      break;
  }
  AreaTouch = {x, y, b.w, b.h};
  buttonPositionInitial = {AreaTouch.x + AreaTouch.w / 2, AreaTouch.y + AreaTouch.h / 2};
}

// A finger lifted anywhere, even on the UI, clears the pressed look.
void TouchScreenVal::refresh() {
  for (const Touch& t : world().input().touches())
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) IsPressed = false;
  Initial();
}

// A resting finger counts as well as a new one, so the result stays true while the finger is held
// still. A moving finger does not count.
bool TouchScreenVal::OnTouchPress() {
  buttonPosition = buttonPositionInitial;
  bool pressed = false;
  for (const Touch& t : world().input().touches()) {
    if (t.on_ui) continue;
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Stationary) {
      if (AreaTouch.contains(t.position)) {
        IsPressed = true;
        pressed = true;
      }
    } else {
      IsPressed = false;
    }
  }
  return pressed;
}

bool TouchScreenVal::OnTouchRelease() {
  buttonPosition = buttonPositionInitial;
  bool released = false;
  for (const Touch& t : world().input().touches()) {
    if (t.on_ui) continue;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      if (AreaTouch.contains(t.position)) {
        IsPressed = true;
        released = true;
      }
    } else {
      IsPressed = false;
    }
  }
  return released;
}

// The offset is measured from controllerPositionTemp, set where the finger went down. `total` must
// not be null; it sums the offsets of all inside fingers.
Vec2 TouchScreenVal::drag(bool fixdrag, Vec2* total) {
  buttonPosition = buttonPositionInitial;
  Vec2 last;
  for (const Touch& t : world().input().touches()) {
    if (t.on_ui || !AreaTouch.contains(t.position)) continue;
    const Vec2 point = t.position;
    if (t.phase == TouchPhase::Began) {
      controllerPositionTemp = controllerPositionNext = buttonPosition = point;
      IsPressed = true;
      continue;
    }
    controllerPositionNext = point;
    last = controllerPositionNext - controllerPositionTemp;
    total->x += last.x;
    total->y -= last.y;  // up on the screen is positive
    // The anchor closes half the gap on each call: a finger resting 100 pixels away gives 100,
    // then 50, then 25. Without fixdrag the anchor stays and the offset holds, as on a joystick.
    if (fixdrag)
      controllerPositionTemp = controllerPositionTemp + (point - controllerPositionTemp) * 0.5f;
    IsPressed = true;
    buttonPosition = point;
  }
  return last;
}

Vec2 TouchScreenVal::OnTouchDirection(bool fixdrag) {
  Vec2 total;
  drag(fixdrag, &total);
  float l = std::sqrt(total.x * total.x + total.y * total.y);
  // With no finger inside, or one still on its anchor, the length is 0 and dividing by it must be
  // avoided.
  return l > 0 ? total * (1 / l) : Vec2{};
}

Vec2 TouchScreenVal::OnDragDirection(bool fixdrag) {
  Vec2 total;
  return drag(fixdrag, &total);
}

void TouchScreenVal::Draw(Overlay& overlay) {
  refresh();
  Vec2 centre{AreaTouch.x + AreaTouch.w / 2, AreaTouch.y + AreaTouch.h / 2};
  float k = clamp(3 * world().time().delta_time(), 0, 1);
  buttonPositionInitial = buttonPositionInitial + (centre - buttonPositionInitial) * k;
  if (!ImgBG.empty()) overlay.draw_texture(AreaTouch, ImgBG);
  if (!ImgButton.empty()) {
    // The knob is square and sized from the area's width: 100 pixels wide gives 75 pressed, 50
    // otherwise.
    float side = AreaTouch.w * (IsPressed ? 0.75f : 0.5f);
    overlay.draw_texture({buttonPosition.x - side / 2, buttonPosition.y - side / 2, side, side},
                         ImgButton);
  }
}

}  // namespace veldt::game
