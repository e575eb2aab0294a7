/*
 * Copies a key's text in the current language and fills its placeholders, pair by pair in the
 * order given.
 */
#include "game/i18n/filled_text.h"

#include "game/i18n/localization_manager.h"

namespace veldt::game {

namespace {

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted value, so a value that contains its own placeholder
  // cannot loop forever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string filled_text(std::string_view key, const TextValues& values) {
  const std::string* shown = LocalizationManager::GetInstance()->shown_text(key);
  std::string text = shown ? *shown : std::string(key);
  for (const auto& [name, value] : values) replace_all(text, "{" + name + "}", value);
  return text;
}

}  // namespace veldt::game
