/*
 * Makes a slider's value follow the pointer that holds its button, then moves the anchors of the
 * fill and knob to match.
 */
#include "engine/ui/ui_slider.h"

#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"

namespace veldt {

void UiSlider::describe(Describe<UiSlider>& d) {
  d.field("value", &UiSlider::value).field("fill", &UiSlider::fill).field("knob", &UiSlider::knob);
}

void UiSlider::follow_pointer() {
  auto* button = object().get_component<UiButton>();
  auto* track = object().get_component<UiRect>();
  dragging_ = button && track && button->pressed();
  if (!dragging_) return;
  const Input& in = world().input();
  Vec2 at = in.mouse_position();
  if (button->pointer() != UiButton::kMousePointer) {
    // A finger no longer among the touches ends the drag, and the value stays as it was.
    dragging_ = false;
    for (const Touch& t : in.touches())
      if (t.finger_id == button->pointer()) at = t.position, dragging_ = true;
    if (!dragging_) return;
  }
  const ScreenRect r = track->screen_rect();
  // On a track at x 100 and 200 wide, a pointer at 150 gives 0.25; one at 350 gives 1.25, clamped
  // to 1.
  if (r.w > 0) set_value((at.x - r.x) / r.w);
}

void UiSlider::set_value(float v) {
  value = clamp(v, 0, 1);
  show();
}

void UiSlider::show() {
  if (fill) fill->anchor_max.x = value;
  if (knob) knob->anchor_min.x = knob->anchor_max.x = value;
}

}  // namespace veldt
