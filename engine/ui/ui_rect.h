#pragma once
// The layout of a UI object inside its parent: anchors (fractions of the parent's rect), a
// pivot (fraction of its own rect), the pivot's offset from the anchor point and the size
// added to the anchors' span. The object's local scale scales it about its pivot, children
// included; its local position is not used.
//
// UI screen rectangles are pixels with the origin at the BOTTOM left, as touches give them;
// the overlay and the renderer count from the top left (see top_left_rect).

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

  // Where the object lies on a screen of `width` x `height` pixels (bottom-left origin).
  Rect screen_rect(int width, int height) const;
  // The same on the world's current screen.
  Rect screen_rect() const;
};

// A laid-out UI object: its rect in its own units and the mapping of those units to screen
// pixels (screen = origin + scale * point).
struct UiPlacement {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  Rect rect;
  Rect screen() const;
};

// The root of a tree: `area` of the screen (its safe area, pixels) in canvas units.
UiPlacement place_canvas(const Canvas& canvas, Rect area);
// `child` inside its parent's placement; an object without UiRect fills its parent.
UiPlacement place_child(const UiPlacement& parent, const SceneObject& child);
// The canvas a UI object lays out in: the top-most Canvas among it and its parents.
const Canvas* root_canvas(const SceneObject& object);

// Converts a bottom-left-origin rectangle to top-left origin, and back (the same flip).
Rect top_left_rect(Rect rect, int screen_height);
// Converts a point between bottom-left and top-left origin.
Vec2 flip_y(Vec2 point, int screen_height);

}  // namespace veldt
