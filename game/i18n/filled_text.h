#pragma once
// Table texts with numbers in them: "{name}" in a text is filled with its value, and "@@"
// breaks the line, in the current language.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veldt::game {

using TextValues = std::vector<std::pair<std::string, std::string>>;
// The key's text with every "{name}" of `values` filled in; the key itself when missing.
std::string filled_text(std::string_view key, const TextValues& values);

}  // namespace veldt::game
