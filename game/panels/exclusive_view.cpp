#include "game/panels/exclusive_view.h"

#include "engine/core/scene_object.h"

namespace veldt::game {

void ExclusiveView::describe(Describe<ExclusiveView>& d) {
  d.field("views", &ExclusiveView::views);
}

void ExclusiveView::on_enable() {
  hide_others();
}

// After every script's frame step, so a view shown this frame is gone before it is drawn.
void ExclusiveView::late_update() {
  hide_others();
}

void ExclusiveView::hide_others() {
  for (SceneObject* view : views)
    if (view && view->active_self()) view->set_active(false);
}

}  // namespace veldt::game
