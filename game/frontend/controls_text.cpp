/*
 * Chooses a localization key from the input devices present, in awake and again on each update,
 * and writes it to the LocalizationText found on the same object; without that component it does
 * nothing.
 */
#include "game/frontend/controls_text.h"

#include "engine/core/world.h"
#include "game/i18n/localization_text.h"

namespace veldt::game {

void ControlsText::describe(Describe<ControlsText>& d) {
  d.field("touchKey", &ControlsText::touchKey)
      .field("mouseKey", &ControlsText::mouseKey)
      .field("padKey", &ControlsText::padKey);
}

void ControlsText::awake() {
  label_ = object().get_component<LocalizationText>();
  update();
}

void ControlsText::update() {
  if (!label_) return;
  const Input& in = world().input();
  if (in.has_gamepad() && !padKey.empty()) {
    label_->key = padKey;
  } else {
    label_->key = in.has_mouse() ? mouseKey : touchKey;
  }
}

}  // namespace veldt::game
