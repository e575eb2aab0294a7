// Any bytes as the preference store's file, opened as the game opens it at start: a database is
// used, anything else is moved aside whole and a fresh store started; a store that cannot be
// opened says so. Whatever was found stays on disk, byte for byte, and a write made afterwards
// is read back by the next opening. Each input gets a folder of its own.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/prefs_store.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file the damaged store went to, or "" when it stayed.
fs::path moved_aside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm"))
      return entry.path();
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path folder =
      fs::temp_directory_path() / ("veldt-fuzz-prefs-file-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string found(reinterpret_cast<const char*>(data), size);
  std::ofstream(folder / "prefs.sqlite3", std::ios::binary) << found;
  try {
    auto store = veldt::PrefsStore::open(folder);
    store->entries();
    const fs::path aside = moved_aside(folder);
    if (!aside.empty() && read(aside) != found) std::abort();  // a damaged file is kept whole
    store->set_int("fuzz", 7);
    store.reset();
    if (veldt::PrefsStore::open(folder)->get_int("fuzz") != 7) std::abort();
  } catch (const veldt::PrefsError&) {
    // Refused, naming the file; nothing was replaced.
  }
  fs::remove_all(folder);
  return 0;
}
