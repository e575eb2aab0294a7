#pragma once
// JSON text read into a value with every failure reported the same way: line, column, problem.
// Nesting is bounded before any value is built, since the library's copies recurse.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace veldt {

constexpr int kMaxJsonNesting = 512;

struct JsonParse {
  nlohmann::json value;
  std::string error;  // "line L, column C: problem"; empty when the text was read
};

JsonParse parse_json(std::string_view text, int max_nesting = kMaxJsonNesting);

}  // namespace veldt
