#pragma once
// The language manager: the current language and the Chinese and English texts of the table
// "My/lang", one line per label: key=Chinese=English. Created on first use, kept for the life
// of the process.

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
  // Adds the table's lines; a line that is malformed or repeats a key is skipped and logged.
  void load_table(std::string_view text);

 private:
  LocalizationManager();

  inline static LocalizationManager* _instance = nullptr;
};

}  // namespace veldt::game
