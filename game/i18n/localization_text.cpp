/*
 * Copies the table text of the component's key into the UiText on the same object. Since update
 * looks the key up again each frame, a changed key reaches the label without any notification.
 */
#include "game/i18n/localization_text.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/i18n/localization_manager.h"

namespace veldt::game {

void LocalizationText::describe(Describe<LocalizationText>& d) {
  d.field("key", &LocalizationText::key).method("setKey", &LocalizationText::setKey);
}

void LocalizationText::start() {
  auto* label = object().get_component<UiText>();
  const std::string* text = LocalizationManager::GetInstance()->shown_text(key);
  if (text && label) label->text = *text;
}

void LocalizationText::update() {
  auto* label = object().get_component<UiText>();
  const std::string* text = LocalizationManager::GetInstance()->shown_text(key);
  // The comparison avoids rewriting a label that already shows the text.
  if (text && label && label->text != *text) label->text = *text;
}

}  // namespace veldt::game
