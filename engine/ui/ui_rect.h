#pragma once
// The layout of a UI object inside its parent: anchors (fractions of the parent's rect), a
// pivot (fraction of its own rect), the pivot's offset from the anchor point and the size
// added to the anchors' span. The object's local scale scales it about its pivot, children
// included; its local position is not used.
//
// The scenes lay the UI out in canvas units counted from the bottom left, y up (CanvasRect);
// what the UI shows and what a touch hits are screen pixels from the top left (ScreenRect).
// UiPlacement::screen() is the one place where the first becomes the second.

#include "engine/core/component.h"

namespace veldt {

class Canvas;

class UiRect : public Component {
  VELDT_COMPONENT(UiRect)
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};
  Vec2 size_delta{100, 100};

  static void describe(Describe<UiRect>& d);

  // Where the object lies on a screen of `width` x `height` pixels.
  ScreenRect screen_rect(int width, int height) const;
  // The same on the world's current screen.
  ScreenRect screen_rect() const;
};

// A rectangle in a canvas's units, counted from the canvas's bottom left with y up.
struct CanvasRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// A laid-out UI object: its rect in canvas units and the mapping of those units to pixels up
// from the bottom edge of a screen `screen_height` tall (pixels = origin + scale * point).
struct UiPlacement {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  CanvasRect rect;
  float screen_height = 0;
  ScreenRect screen() const;
};

// The root of a tree: `area` of a screen `screen_height` tall (its safe area) in canvas units.
UiPlacement place_canvas(const Canvas& canvas, ScreenRect area, int screen_height);
// `child` inside its parent's placement; an object without UiRect fills its parent.
UiPlacement place_child(const UiPlacement& parent, const SceneObject& child);
// The canvas a UI object lays out in: the top-most Canvas among it and its parents.
const Canvas* root_canvas(const SceneObject& object);

}  // namespace veldt
