// The language table's text, read as the game reads it at start-up, then looked up.
#include <cstdint>
#include <string_view>

#include "game/i18n/localization_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto* table = veldt::game::LocalizationManager::GetInstance();
  table->clear_table();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  table->load_table(text);
  table->GetValue(text.substr(0, text.find('=')));
  table->shown_text(text.substr(0, text.find('=')));
  return 0;
}
