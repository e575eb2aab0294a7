#include "engine/scene/scene_library.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "engine/scene/json_parse.h"
#include "engine/scene/scene_builder.h"

namespace veldt {

namespace fs = std::filesystem;

SceneLibrary::SceneLibrary(const Resources& resources) : resources_(resources) {
  for (auto& [name, path] : resources.list("scenes", ".json"))
    if (valid_name(name)) scenes_[name] = path;
}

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

std::string SceneLibrary::build(std::string_view name, World& world) {
  auto it = scenes_.find(name);
  if (it == scenes_.end() || !valid_name(name))
    return "scene \"" + std::string(name) + "\" is not in the catalogue";
  return build_file(it->second, world);
}

std::string SceneLibrary::opening(std::string_view name) const {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return {};
  auto known = openings_.find(name);
  if (known != openings_.end()) return known->second;
  std::string opening;
  if (auto text = read_file(it->second)) {
    auto doc = parse_json(*text).value;
    if (doc.is_object() && doc.contains("opening") && doc["opening"].is_string())
      opening = doc["opening"].get<std::string>();
  }
  openings_.emplace(std::string(name), opening);
  return opening;
}

std::string SceneLibrary::build_file(const fs::path& file, World& world) {
  SceneBuilder builder(world, resources_);
  return builder.build_scene_file(file);
}

std::vector<std::string> SceneLibrary::check_all() {
  std::vector<std::string> errors;
  for (auto& [name, path] : scenes_) {
    World scratch;
    std::string error = build_file(path, scratch);
    if (!error.empty()) errors.push_back(error);
    std::string first = opening(name);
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
