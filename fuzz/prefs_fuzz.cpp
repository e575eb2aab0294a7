// Preference keys and values of any bytes, written and read back through the store.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/prefs/prefs_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto store = veldt::PrefsStore::open_in_memory();
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\0');
  std::string key = input.substr(0, cut);
  std::string value = cut == std::string::npos ? std::string() : input.substr(cut + 1);
  try {
    store->set_string(key, value);
    if (store->get_string(key) != value) std::abort();
    int32_t number = 0;
    std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
    store->set_int(key, number);
    if (store->get_int(key) != number) std::abort();
    store->entries();
    store->delete_key(key);
  } catch (const veldt::PrefsError&) {
    // A refused key or value is reported, not stored.
  }
  return 0;
}
