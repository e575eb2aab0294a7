#pragma once
// The root of a UI tree. Its children lay out in canvas units: with scaling on, a screen of
// the reference resolution is one unit per pixel and other screens scale by width, by height
// or between the two (log-interpolated, as UI layouts expect), or so the reference fits. A root
// canvas lays out in the screen's safe area (Input::safe_area).

#include "engine/core/component.h"

namespace veldt {

class Canvas : public Component {
  VELDT_COMPONENT(Canvas)
 public:
  bool scale_with_screen_size = true;  // off: one unit per pixel
  Vec2 reference_resolution{1280, 720};
  float match_width_or_height = 0;  // 0 scales by width, 1 by height
  // The reference always fits: the smaller of the width and height ratios scales it, and a
  // screen of another shape gives the canvas more units across (21:9) or down (4:3), where
  // the anchors spread the UI to the edges. Overrides match_width_or_height.
  bool expand = false;
  int sort_order = 0;               // higher canvases draw above and take touches first

  static void describe(Describe<Canvas>& d);

  // Pixels per canvas unit on a screen of `width` x `height` pixels.
  float scale_factor(int width, int height) const;
};

}  // namespace veldt
