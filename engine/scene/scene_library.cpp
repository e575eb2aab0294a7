/*
 * Keeps the catalogue of scenes found under "scenes" and builds them into a World by name. A scene
 * file is read at first need and kept in parsed_, as are the prefabs, so later builds, opening
 * lookups and check_all share the parsed documents.
 */
#include "engine/scene/scene_library.h"

#include "engine/core/world.h"
#include "engine/res/log.h"
#include "engine/res/resources.h"
#include "engine/scene/scene_builder.h"

namespace veldt {

namespace fs = std::filesystem;

struct SceneLibrary::Parsed {
  // std::less<> allows lookup by string_view without making a std::string.
  std::map<std::string, SceneFile, std::less<>> scenes;
  PrefabDocs prefabs;
};

SceneLibrary::SceneLibrary(const Resources& resources)
    : resources_(resources), parsed_(std::make_unique<Parsed>()) {
  for (auto& [name, path] : resources.list("scenes", ".json"))
    if (valid_name(name)) scenes_[name] = path;
}

// Defined here, where Parsed is complete, as std::unique_ptr needs the full type to delete it.
SceneLibrary::~SceneLibrary() = default;

bool SceneLibrary::valid_name(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

bool SceneLibrary::has(std::string_view name) const {
  return valid_name(name) && scenes_.find(name) != scenes_.end();
}

std::vector<std::string> SceneLibrary::names() const {
  std::vector<std::string> out;
  for (auto& [name, path] : scenes_) out.push_back(name);
  return out;
}

// The name must be in the catalogue, so callers ask has first. Failed reads are kept too, with
// their error. The returned reference stays valid as more scenes are read, because std::map does
// not move its elements.
const SceneFile& SceneLibrary::read(std::string_view name) const {
  auto known = parsed_->scenes.find(name);
  if (known != parsed_->scenes.end()) return known->second;
  auto it = scenes_.find(name);
  return parsed_->scenes.emplace(it->first, SceneBuilder::read_scene_file(it->second, resources_))
      .first->second;
}

std::string SceneLibrary::build(std::string_view name, World& world) {
  if (!has(name)) return "scene \"" + std::string(name) + "\" is not in the catalogue";
  SceneBuilder builder(world, resources_, parsed_->prefabs);
  return builder.build_scene(read(name));
}

std::string SceneLibrary::opening(std::string_view name) const {
  return has(name) ? read(name).opening : std::string();
}

std::string SceneLibrary::entered_for(std::string_view name, std::string_view active) const {
  const std::string scene(name);
  std::string first = opening(name);
  // When the opening is already the active scene, it has had its turn and the scene itself is
  // entered.
  if (first.empty() || first == active) return scene;
  if (!has(first)) {
    log_line("load scene: " + scene + ": no opening scene \"" + first + "\", entering the scene");
    return scene;
  }
  // Openings do not chain; one that has its own is passed over.
  if (!opening(first).empty()) {
    log_line("load scene: " + scene + ": the opening \"" + first +
             "\" has an opening of its own, entering the scene");
    return scene;
  }
  return first;
}

std::string SceneLibrary::build_file(const fs::path& file, World& world) {
  PrefabDocs prefabs;  // a file from anywhere: its prefabs are read afresh
  SceneBuilder builder(world, resources_, prefabs);
  return builder.build_scene_file(file);
}

std::vector<std::string> SceneLibrary::check_all() {
  std::vector<std::string> errors;
  for (auto& [name, path] : scenes_) {
    // A new world for each scene keeps one scene's objects out of the next check.
    World scratch;
    std::string error = build(name, scratch);
    if (!error.empty()) errors.push_back(error);
    std::string first = opening(name);  // recorded by the build
    // A scene that could not be read has no opening either, so it adds just its build error.
    if (first.empty()) continue;
    std::string where = "scenes/" + name + ".json: /opening: ";
    if (!has(first))
      errors.push_back(where + "no scene \"" + first + "\" in the catalogue");
    else if (!opening(first).empty())
      errors.push_back(where + "\"" + first + "\" has an opening of its own");
  }
  return errors;
}

}  // namespace veldt
