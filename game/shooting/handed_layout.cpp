/*
 * Moves each listed control to the other side of the screen when the left-handed setting is on. It
 * handles the UI rectangle and the touch area separately, since an object may carry either or
 * both.
 */
#include "game/shooting/handed_layout.h"

#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "game/settings/player_settings.h"
#include "game/shooting/touch_screen_val.h"

namespace veldt::game {

namespace {

TouchPosition mirror(TouchPosition p) {
  switch (p) {
    case TopLeft:
      return TopRight;
    case TopRight:
      return TopLeft;
    case MiddleLeft:
      return MiddleRight;
    case MiddleRight:
      return MiddleLeft;
    case BottomLeft:
      return BottomRight;
    case BottomRight:
      return BottomLeft;
    default:
      return p;  // the middle column stays
  }
}

}  // namespace

void HandedLayout::describe(Describe<HandedLayout>& d) {
  d.field("mirrored", &HandedLayout::mirrored);
}

void HandedLayout::awake() {
  if (!left_handed(world())) return;
  for (SceneObject* o : mirrored) {
    if (!o) continue;
    if (auto* r = o->get_component<UiRect>()) {
      // Kept because the next line overwrites it. Anchors 0.8 to 1 become 0 to 0.2, so min stays
      // below max, and an offset of -40 becomes 40.
      const float min_x = r->anchor_min.x;
      r->anchor_min.x = 1 - r->anchor_max.x;
      r->anchor_max.x = 1 - min_x;
      r->pivot.x = 1 - r->pivot.x;
      r->anchored_position.x = -r->anchored_position.x;
    }
    if (auto* area = o->get_component<TouchScreenVal>()) {
      ScreenRect b = area->button_area();
      // The offset changes sign together with the anchor column; height and row stay.
      b.x = -b.x;
      area->set_area(b, mirror(TouchPosition(area->Position)));
    }
  }
}

}  // namespace veldt::game
