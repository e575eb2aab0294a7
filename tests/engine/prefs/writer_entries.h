#pragma once
// What the writer helper stores under its i-th key, so the tests can check every
// acknowledged write back. Integers and strings alternate, so both kinds are exercised.

#include <string>
#include <string_view>

#include "engine/prefs/prefs_store.h"

namespace veldt::prefs_test {

inline std::string writer_key(std::string_view prefix, int i) {
  return std::string(prefix) + std::to_string(i);
}

inline PrefsStore::Value writer_value(int i) {
  if (i % 2 == 0) return i;
  return "value " + std::to_string(i);
}

}  // namespace veldt::prefs_test
