#pragma once
// A touch area of the screen, anchored to an edge, a corner or the centre, that reads the
// fingers inside it as a press, a release, a virtual joystick or a swipe, and draws itself.
// Fingers that went down on the UI are the UI's (Touch::on_ui): an area never reads them, so a
// button always wins over an area that covers it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

enum TouchPosition {
  Top = 0,
  Middle = 1,
  Bottom = 2,
  TopLeft = 3,
  TopRight = 4,
  MiddleLeft = 5,
  MiddleRight = 6,
  BottomLeft = 7,
  BottomRight = 8,
};

class TouchScreenVal : public Component {
  VELDT_COMPONENT(TouchScreenVal)
 public:
  int Position = Middle;  // a TouchPosition
  // x, y: offset from the anchor; width, height: size of the area, in pixels.
  std::vector<float> ButtonArea{0, 0, 100, 100};
  ScreenRect AreaTouch;  // the resulting screen area (pixels from the top left, as touches)
  Vec2 controllerPositionTemp;
  Vec2 controllerPositionNext;
  std::string ImgBG;
  std::string ImgButton;
  bool IsPressed = false;
  Vec2 buttonPosition;
  Vec2 buttonPositionInitial;

  static void describe(Describe<TouchScreenVal>& d);

  // The area configured from code, then Initial().
  void set_area(ScreenRect buttonArea, TouchPosition position);
  ScreenRect button_area() const;
  void Initial();
  bool OnTouchPress();
  bool OnTouchRelease();
  Vec2 OnTouchDirection(bool fixdrag);
  Vec2 OnDragDirection(bool fixdrag);
  void Draw(Overlay& overlay);

  void awake() override { Initial(); }

 private:
  void refresh();
  // The shared loop of the joystick and the swipe: returns the last inside finger's delta.
  Vec2 drag(bool fixdrag, Vec2* total);
};

}  // namespace veldt::game
