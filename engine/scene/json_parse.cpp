/*
 * Turns JSON text into a value, or into an error that gives a line and column. parse_json makes
 * its passes in a fixed order: a flat bracket scan that bounds the nesting, a SAX pass that finds
 * the first syntax error, and the parse that builds the value. A failed pass returns at once, so
 * the later ones see only text that passed the earlier ones.
 */
#include "engine/scene/json_parse.h"

namespace veldt {

using json = nlohmann::json;

namespace {

std::string location(std::string_view text, size_t byte) {
  size_t line = 1, col = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// The byte where nesting first goes past the limit, or npos.
size_t too_deep_at(std::string_view text, int max_nesting) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      // Skipping the escaped character keeps \" from ending the string, after which brackets
      // inside it would be counted as nesting.
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max_nesting) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// Finds where the text fails to parse, and why, without building a value.
struct FirstError : nlohmann::json_sax<json> {
  size_t byte = 0;
  std::string problem;

  // Returning true tells the parser to go on, so these events are ignored until parse_error stops
  // it.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& e) override {
    // A number too large is found once it has been read: point at its first digit.
    bool too_large = e.id == 406;
    // The position counts bytes read, so one back is the index of the last byte read. For
    // "[1e999]" it is 6 after the number, and taking off the token's 5 gives index 1.
    size_t back = too_large ? token.size() : 1;
    byte = position >= back ? position - back : 0;
    problem = too_large ? "number out of range: " + token : "not valid JSON";
    return false;
  }
};

}  // namespace

JsonParse parse_json(std::string_view text, int max_nesting) {
  JsonParse out;
  size_t deep = too_deep_at(text, max_nesting);
  if (deep != std::string_view::npos) {
    out.error = location(text, deep) + ": nested deeper than " + std::to_string(max_nesting) +
                " levels";
    return out;
  }
  FirstError first;
  if (!json::sax_parse(text, &first)) {
    out.error = location(text, first.byte) + ": " + first.problem;
    return out;
  }
  try {
    out.value = json::parse(text);
  } catch (const json::exception& e) {
    out.error = location(text, 0) + ": " + e.what();
  }
  return out;
}

}  // namespace veldt
