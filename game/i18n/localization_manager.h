#pragma once
// The language manager: the current language and the Chinese and English texts of the table
// "My/lang", one line per label: key=Chinese=English. Created on first use, kept for the life
// of the run (one per runtime, engine/core/run_state.h).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace veldt::game {

class LocalizationManager {
 public:
  static constexpr const char* chinese = "zh";
  static constexpr const char* english = "en";

  // The one manager; the first request reads the table and the stored language.
  static LocalizationManager* GetInstance();

  std::string language = chinese;
  std::unordered_map<std::string, std::string> dic1;  // key -> Chinese
  std::unordered_map<std::string, std::string> dic2;  // key -> English

  // Makes `lan` the current language and stores it under "lang".
  void setLang(std::string lan);
  // The text of `key` in the current language ("zh": Chinese, any other code: English).
  std::optional<std::string> GetValue(std::string_view key) const;
  // The text of `key` in the current language as a label shows it, each "@@" a line break;
  // null when the key is missing.
  const std::string* shown_text(std::string_view key) const;
  // Adds the table's lines; a line that is malformed or repeats a key is skipped and logged.
  void load_table(std::string_view text);
  void clear_table();

  // A larger table is not read: labels poll it every frame.
  static constexpr size_t kMaxTableBytes = 1u << 20;

 private:
  LocalizationManager();

  // dic1 and dic2 as labels show them, converted once as the table is read.
  std::unordered_map<std::string, std::string> shown1_, shown2_;

};

}  // namespace veldt::game
