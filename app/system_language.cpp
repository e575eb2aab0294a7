/*
 * Reads the player's language from the environment and maps a language tag to a channel. Both
 * steps share one test for tags that name no language.
 */
#include "app/system_language.h"

#include <cctype>
#include <cstdlib>

namespace veldt {

namespace {

std::string env(const char* name) {
  // getenv gives null for an unset variable, which a std::string cannot be built from.
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool names_no_language(std::string_view tag) {
  return tag.empty() || tag == "C" || tag == "POSIX" || tag.starts_with("C.");
}

}  // namespace

std::string system_language() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = env(name);
    if (!locale.empty()) break;
  }
  if (names_no_language(locale)) return locale;
  // GNU's list of languages in order of preference overrides the locale's own.
  std::string list = env("LANGUAGE");
  // "de:en" gives "de"; without a colon, find returns npos and the whole string is kept.
  if (!list.empty()) return list.substr(0, list.find(':'));
  return locale;
}

std::string channel_for_language(std::string_view language) {
  if (names_no_language(language)) return "none";
  std::string primary;
  for (char c : language) {
    // "zh_CN.UTF-8" stops at the underscore, leaving "zh".
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return primary == "zh" ? "none" : "overseas";
}

}  // namespace veldt
