// A scene file, and a prefab it may use after a line "#prefab", are loaded into a running
// game, entered and played for a few frames. A scene that fails to load must leave the game
// in the scene it had.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "app/runtime.h"
#include "engine/core/world.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCut = "\n#prefab\n";

struct Game {
  fs::path content = fs::temp_directory_path() / ("veldt-fuzz-scene-" + std::to_string(getpid()));
  std::unique_ptr<veldt::Runtime> runtime;

  Game() {
    fs::create_directories(content / "scenes");
    fs::create_directories(content / "prefabs");
    write("scenes/Fuzz.json", R"({"objects": []})");
    veldt::RuntimeOptions o;
    o.extra_content = {content};
    o.in_memory_prefs = true;
    o.host = "none";
    o.boot = false;
    runtime = std::make_unique<veldt::Runtime>(o);
  }
  ~Game() { fs::remove_all(content); }
  void write(const std::string& rel, std::string_view text) {
    std::ofstream(content / rel, std::ios::binary).write(text.data(), text.size());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find(kCut);
  game.write("scenes/Fuzz.json", input.substr(0, cut));
  game.write("prefabs/Fuzz.json",
             cut == std::string_view::npos ? std::string_view("{}") : input.substr(cut + kCut.size()));
  veldt::World& world = game.runtime->world();
  world.load_scene("Fuzz", veldt::World::Opening::skip);
  for (int i = 0; i < 4 && !world.quit_requested(); ++i) game.runtime->tick(1.0 / 30);
  return 0;
}
