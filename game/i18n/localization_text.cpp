/*
 * Looks its key up again on every frame, so a change of language or a setKey call shows at the
 * next update without any notice being sent. The label is written only when its text differs.
 */
#include "game/i18n/localization_text.h"

#include <optional>

#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/i18n/localization_manager.h"

namespace veldt::game {

namespace {

std::optional<std::string> shown_text(const std::string& key) {
  auto text = LocalizationManager::GetInstance()->GetValue(key);
  if (!text) return std::nullopt;
  // The search resumes just after the inserted line feed, so "a@@@@b" gets two breaks, while
  // "a@@@b" gets one and keeps an "@".
  for (size_t at = text->find("@@"); at != std::string::npos; at = text->find("@@", at + 1))
    text->replace(at, 2, "\n");
  return text;
}

}  // namespace

void LocalizationText::describe(Describe<LocalizationText>& d) {
  d.field("key", &LocalizationText::key).method("setKey", &LocalizationText::setKey);
}

void LocalizationText::start() {
  auto* label = object().get_component<UiText>();
  if (auto text = shown_text(key); text && label) label->text = *text;
}

void LocalizationText::update() {
  auto* label = object().get_component<UiText>();
  if (auto text = shown_text(key); text && label && label->text != *text) label->text = *text;
}

}  // namespace veldt::game
