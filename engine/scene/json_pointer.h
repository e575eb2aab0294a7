#pragma once
// JSON pointers (RFC 6901) for the locations that scene-file messages name.

#include <string>

namespace veldt {

inline std::string escape_pointer(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

inline std::string at(const std::string& where, const std::string& key) {
  return where + "/" + escape_pointer(key);
}
inline std::string at(const std::string& where, size_t index) {
  return where + "/" + std::to_string(index);
}

}  // namespace veldt
