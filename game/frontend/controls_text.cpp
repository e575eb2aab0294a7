/*
 * Chooses a label's localization key by whether the input has a mouse, and does nothing on an
 * object without a LocalizationText.
 */
#include "game/frontend/controls_text.h"

#include "engine/core/world.h"
#include "game/i18n/localization_text.h"

namespace veldt::game {

void ControlsText::describe(Describe<ControlsText>& d) {
  d.field("touchKey", &ControlsText::touchKey).field("mouseKey", &ControlsText::mouseKey);
}

void ControlsText::awake() {
  label_ = object().get_component<LocalizationText>();
  // Sets the key at once instead of waiting for the first frame's update.
  update();
}

void ControlsText::update() {
  if (label_) label_->key = world().input().has_mouse() ? mouseKey : touchKey;
}

}  // namespace veldt::game
