// A scene file with the prefabs and scenes it may use, loaded into a fresh game as a script
// loads a scene (through its opening, if it names one), entered and played for a few frames.
// A scene that fails to load must leave the game in the scene it had.
//
// The input is the scene's text, then any number of sections, each after a line of its own:
//   #prefab NAME    a prefab (a parameterised one, say); "#prefab" alone names the prefab Fuzz
//   #scene NAME     another scene (an opening, say)
// Each input gets a game of its own: the scene library keeps every file it read, so a game
// kept from one input to the next would only ever build the first.
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/runtime.h"
#include "engine/core/world.h"

namespace fs = std::filesystem;

namespace {

bool plain_name(std::string_view name) {
  if (name.empty() || name.size() > 32) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

struct Content {
  fs::path root = fs::temp_directory_path() / ("veldt-fuzz-scene-" + std::to_string(getpid()));

  explicit Content(std::string_view input) {
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "prefabs");
    write("scenes/FuzzStart.json", R"({"objects": []})");
    std::string file = "scenes/Fuzz.json";
    size_t at = 0;
    while (at <= input.size()) {
      size_t header = input.find("\n#", at);
      write(file, input.substr(at, header == std::string_view::npos ? input.npos : header - at));
      if (header == std::string_view::npos) break;
      size_t end = input.find('\n', header + 1);
      std::string_view line = input.substr(header + 2, end == input.npos ? input.npos : end - header - 2);
      at = end == input.npos ? input.size() + 1 : end + 1;
      if (line == "prefab") line = "prefab Fuzz";
      const std::string_view kind = line.substr(0, line.find(' '));
      const std::string_view name = line.find(' ') == line.npos ? "" : line.substr(line.find(' ') + 1);
      if ((kind == "prefab" || kind == "scene") && plain_name(name))
        file = std::string(kind == "prefab" ? "prefabs/" : "scenes/") + std::string(name) + ".json";
      else
        file = "ignored.txt";  // an unknown section is skipped
    }
  }
  ~Content() { fs::remove_all(root); }
  void write(const std::string& rel, std::string_view text) {
    std::ofstream(root / rel, std::ios::binary).write(text.data(), text.size());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Content content(std::string_view(reinterpret_cast<const char*>(data), size));
  veldt::RuntimeOptions o;
  o.extra_content = {content.root};
  o.in_memory_prefs = true;
  o.host = "none";
  o.boot = false;
  veldt::Runtime runtime(o);
  veldt::World& world = runtime.world();
  runtime.start("FuzzStart");
  world.load_scene("Fuzz");
  for (int i = 0; i < 4 && !world.quit_requested(); ++i) runtime.tick(1.0 / 30);
  return 0;
}
