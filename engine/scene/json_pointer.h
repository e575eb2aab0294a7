#pragma once
// JSON pointers (RFC 6901) for the locations that scene-file messages name.

#include <string>
#include <string_view>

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

// A place in a document as the walk over it reaches it: a chain of keys and indices from a
// pointer, written out only when a message names the place (most walks name none).
class JsonPlace {
 public:
  explicit JsonPlace(const std::string& pointer) : pointer_(&pointer) {}
  JsonPlace(const JsonPlace& parent, std::string_view key) : parent_(&parent), key_(key) {}
  JsonPlace(const JsonPlace& parent, size_t index)
      : parent_(&parent), index_(index), is_index_(true) {}

  std::string str() const {
    if (!parent_) return *pointer_;
    return is_index_ ? at(parent_->str(), index_) : at(parent_->str(), std::string(key_));
  }

 private:
  const std::string* pointer_ = nullptr;
  const JsonPlace* parent_ = nullptr;
  std::string_view key_;
  size_t index_ = 0;
  bool is_index_ = false;
};

}  // namespace veldt
