/*
 * Places UI objects on the screen by carrying a UiPlacement from the root canvas down to the
 * object. place_canvas makes the first one from the screen area, place_child derives the next from
 * its parent's, and screen() turns the last into pixels from the top left. The parts must run in
 * that order, as each placement builds on its parent's origin and scale.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace veldt {

void UiRect::describe(Describe<UiRect>& d) {
  d.field("anchor_min", &UiRect::anchor_min)
      .field("anchor_max", &UiRect::anchor_max)
      .field("pivot", &UiRect::pivot)
      .field("anchored_position", &UiRect::anchored_position)
      .field("size_delta", &UiRect::size_delta);
}

ScreenRect UiPlacement::screen() const {
  float x = origin.x + scale.x * rect.x, up = origin.y + scale.y * rect.y;
  float w = scale.x * rect.w, h = scale.y * rect.h;
  // A negative scale mirrors the rect; keep it a proper rectangle.
  if (w < 0) x += w, w = -w;
  if (h < 0) up += h, h = -h;
  // Its bottom edge stands `up` pixels above the screen's: its top edge, counted down.
  return {x, screen_height - up - h, w, h};
}

UiPlacement place_canvas(const Canvas& canvas, ScreenRect area, int screen_height) {
  float s = canvas.scale_factor(int(area.w), int(area.h));
  const float height = float(screen_height);
  // `area` counts down from the top, while the origin counts up from the bottom, hence the flip of
  // y.
  return {{area.x, height - area.y - area.h}, {s, s}, {0, 0, area.w / s, area.h / s}, height};
}

UiPlacement place_child(const UiPlacement& parent, const SceneObject& child) {
  const UiRect* r = child.get_component<UiRect>();
  if (!r) return parent;
  const CanvasRect& p = parent.rect;
  // a0 and a1 are the anchor points in the parent's units. With a parent 1000 wide, anchors 0 and
  // 1, size_delta -40 and pivot 0.5, the width is 960, the pivot lies at 500 and the left edge at
  // 20.
  Vec2 a0{p.x + p.w * r->anchor_min.x, p.y + p.h * r->anchor_min.y};
  Vec2 a1{p.x + p.w * r->anchor_max.x, p.y + p.h * r->anchor_max.y};
  Vec2 size{a1.x - a0.x + r->size_delta.x, a1.y - a0.y + r->size_delta.y};
  Vec2 pivot_at{a0.x + (a1.x - a0.x) * r->pivot.x + r->anchored_position.x,
                a0.y + (a1.y - a0.y) * r->pivot.y + r->anchored_position.y};
  UiPlacement out;
  out.rect = {pivot_at.x - size.x * r->pivot.x, pivot_at.y - size.y * r->pivot.y, size.x, size.y};
  out.screen_height = parent.screen_height;
  // Scaling about the pivot: screen = parent(pivot + s * (q - pivot)).
  Vec3 s = child.local_scale();
  out.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
  // The shift keeps the pivot in place: at pivot 500, scale 0.5 and an unscaled parent at 0, the
  // origin is 250, and 250 + 0.5 * 500 is 500 again.
  out.origin = {parent.origin.x + parent.scale.x * pivot_at.x * (1 - s.x),
                parent.origin.y + parent.scale.y * pivot_at.y * (1 - s.y)};
  return out;
}

const Canvas* root_canvas(const SceneObject& object) {
  const Canvas* found = nullptr;
  // Goes on to the root after a find, so an outer canvas replaces a nested one.
  for (const SceneObject* o = &object; o; o = o->parent())
    if (const Canvas* c = o->get_component<Canvas>()) found = c;
  return found;
}

ScreenRect UiRect::screen_rect(int width, int height) const {
  // The chain from the canvas down to this object.
  std::vector<const SceneObject*> chain;
  const Canvas* canvas = root_canvas(object());
  for (const SceneObject* o = &object(); o; o = o->parent()) {
    // The canvas's own object stays out of the chain, because place_canvas already stands for it.
    if (canvas && &canvas->object() == o) break;
    chain.push_back(o);
  }
  UiPlacement at =
      canvas ? place_canvas(*canvas, world().input().safe_area(width, height), height)
             : UiPlacement{{0, 0}, {1, 1}, {0, 0, float(width), float(height)}, float(height)};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) at = place_child(at, **it);
  return at.screen();
}

ScreenRect UiRect::screen_rect() const {
  const Input& in = world().input();
  return screen_rect(in.screen_width(), in.screen_height());
}

}  // namespace veldt
