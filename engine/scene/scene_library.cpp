#include "engine/scene/scene_library.h"

#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "engine/scene/scene_builder.h"

namespace veldt {

namespace fs = std::filesystem;

SceneLibrary::SceneLibrary(const Resources& resources) : resources_(resources) {
  for (auto& [name, path] : resources.list("scenes", ".json"))
    if (valid_name(name)) scenes_[name] = path;
}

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

SceneFile SceneLibrary::read(const std::string& name, const fs::path& file) const {
  SceneFile read = SceneBuilder::read_scene_file(file);
  openings_.insert_or_assign(name, read.opening);
  return read;
}

std::string SceneLibrary::build(std::string_view name, World& world) {
  auto it = scenes_.find(name);
  if (it == scenes_.end() || !valid_name(name))
    return "scene \"" + std::string(name) + "\" is not in the catalogue";
  auto file = held_ && held_name_ == name ? std::move(held_)
                                          : std::make_unique<SceneFile>(read(it->first, it->second));
  SceneBuilder builder(world, resources_);
  return builder.build_scene(*file);
}

std::string SceneLibrary::opening(std::string_view name) const {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return {};
  auto known = openings_.find(name);
  if (known != openings_.end()) return known->second;
  held_name_ = it->first;
  held_ = std::make_unique<SceneFile>(read(it->first, it->second));
  return held_->opening;
}

std::string SceneLibrary::build_file(const fs::path& file, World& world) {
  SceneBuilder builder(world, resources_);
  return builder.build_scene_file(file);
}

std::vector<std::string> SceneLibrary::check_all() {
  std::vector<std::string> errors;
  for (auto& [name, path] : scenes_) {
    World scratch;
    std::string error = build(name, scratch);
    if (!error.empty()) errors.push_back(error);
    std::string first = opening(name);  // recorded by the build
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
