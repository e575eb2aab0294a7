// Usage: veldt_prefs_writer FOLDER PREFIX COUNT
// Writes COUNT keys to the store in FOLDER and prints each key on its own line after the write
// has returned: a printed key is an acknowledged, durable write.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <variant>

#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/writer_entries.h"

int main(int argc, char** argv) {
  using namespace veldt;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FOLDER PREFIX COUNT\n", argv[0]);
    return 2;
  }
  try {
    auto store = PrefsStore::open(argv[1]);
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
      const std::string key = prefs_test::writer_key(argv[2], i);
      const PrefsStore::Value value = prefs_test::writer_value(i);
      if (const auto* number = std::get_if<int32_t>(&value))
        store->set_int(key, *number);
      else
        store->set_string(key, std::get<std::string>(value));
      std::printf("%s\n", key.c_str());
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
