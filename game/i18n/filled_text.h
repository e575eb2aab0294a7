#pragma once
// Table texts with numbers in them: "{name}" in a text is filled with its value, and "@@"
// breaks the line, in the current language.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veldt::game {

// The key's text with its line breaks; none for a key missing from the table.
std::optional<std::string> table_text(std::string_view key);

using TextValues = std::vector<std::pair<std::string, std::string>>;
// The key's text with every "{name}" of `values` filled in; the key itself when missing.
std::string filled_text(std::string_view key, const TextValues& values);

}  // namespace veldt::game
