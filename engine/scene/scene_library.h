#pragma once
// Scene files: JSON under the content folders' scenes/ (one file per scene, named by the
// scene name), prefabs under prefabs/. The catalogue is the set of scene files found at start;
// a name from data is looked up there and never becomes a path unchecked.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/services.h"

namespace veldt {

class Resources;
struct SceneFile;

class SceneLibrary : public SceneSource {
 public:
  explicit SceneLibrary(const Resources& resources);
  ~SceneLibrary() override;

  // Scene names: letters, digits and '_' only, at most 64 characters.
  static bool valid_name(std::string_view name);

  bool has(std::string_view name) const override;
  std::string build(std::string_view name, World& world) override;
  std::string opening(std::string_view name) const override;
  // Its opening, unless the load comes from that opening; a missing or chained opening is
  // passed over (logged), so it does not cost the player his mission.
  std::string entered_for(std::string_view name, std::string_view active) const override;
  std::vector<std::string> names() const;

  // Builds a scene file from any path into `world` (checks and tests); same rules as build().
  std::string build_file(const std::filesystem::path& file, World& world);
  // Loads every scene of the catalogue into a scratch world and reports each error, and each
  // opening that names no scene of the catalogue or has an opening of its own.
  std::vector<std::string> check_all();

 private:
  // The scene's file as read, with every check of a build: read once, as the catalogue does not
  // change while the game runs.
  const SceneFile& read(std::string_view name) const;

  const Resources& resources_;
  std::map<std::string, std::filesystem::path, std::less<>> scenes_;
  // Every scene file and prefab as parsed (nlohmann's types stay out of this header).
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace veldt
