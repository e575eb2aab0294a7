// soundgen OUTDIR: writes every sound the game makes as OUTDIR/<name>.wav, for listening and
// for the tests that hold the game's sounds to these files, and removes the .wav files of
// sounds that are gone, so the folder holds exactly the game's set.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/soundgen/sounds.h"
#include "tools/soundgen/wav_writer.h"

int main(int argc, char** argv) {
  using namespace veldt::soundgen;
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "soundgen: %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  const auto recipes = sound_recipes();
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const auto& path = entry.path();
    bool known = std::any_of(recipes.begin(), recipes.end(),
                             [&](const SoundRecipe& r) { return path.stem() == r.name; });
    if (path.extension() == ".wav" && !known) std::filesystem::remove(path);
  }
  for (const SoundRecipe& recipe : recipes) {
    std::string error = write_wav(dir / (std::string(recipe.name) + ".wav"), finished(recipe));
    if (!error.empty()) {
      std::fprintf(stderr, "soundgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
