#pragma once
// A slider: a track that a finger or the mouse presses and drags along. It sits on an object
// with a UiRect (the track) and a UiButton (which takes the presses); while the button is held,
// `value` follows the pointer across the track, from 0 at its left edge to 1 at its right. The
// optional fill stretches from the left edge to the value and the knob stands at it. The value
// is up to date when the scripts' update runs.

#include "engine/core/component.h"

namespace veldt {

class UiRect;

class UiSlider : public Component {
  VELDT_COMPONENT(UiSlider)
 public:
  float value = 1;         // 0 to 1
  UiRect* fill = nullptr;  // optional: its right anchor follows the value
  UiRect* knob = nullptr;  // optional: its anchors follow the value

  static void describe(Describe<UiSlider>& d);
  void awake() override { show(); }
  // From UiInput, each frame after the presses and releases and before the scripts' update.
  void follow_pointer();

  // A pointer holds the slider (the value follows it this frame).
  bool dragging() const { return dragging_; }
  // Sets the value (clamped) and lays out the fill and the knob.
  void set_value(float value);

 private:
  void show();
  bool dragging_ = false;
};

}  // namespace veldt
