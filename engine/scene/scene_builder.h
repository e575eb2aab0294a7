#pragma once
// Builds the objects of one scene file (with its prefabs) into a world, dormant, and resolves
// references once every object exists. Private to engine/scene.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace veldt {

class Resources;
class World;
class SceneObject;
class Component;
struct FieldInfo;

// A scene file read and checked down to its list of objects, ready to build.
struct SceneFile {
  std::string label;  // how messages name the file
  nlohmann::json doc;
  std::string error;    // "<file>: <location>: <problem>", or "" when it may be built
  std::string opening;  // its "opening", or ""
};

// Prefab files as parsed, by name: kept by whoever builds many scenes from one set of files.
using PrefabDocs = std::map<std::string, nlohmann::json>;

class SceneBuilder {
 public:
  SceneBuilder(World& world, const Resources& resources, PrefabDocs& prefabs)
      : world_(world), resources_(resources), prefabs_read_(prefabs) {}
  // Reads the file and replaces its table entries by their rows (engine/scene/table_rows.h).
  static SceneFile read_scene_file(const std::filesystem::path& file, const Resources& resources);
  // Returns "" on success, else the read's error or "<file>: <location>: <problem>"; on
  // failure nothing stays.
  std::string build_scene(const SceneFile& file);
  std::string build_scene_file(const std::filesystem::path& file) {
    return build_scene(read_scene_file(file, resources_));
  }

  // A reference field (or listener list) waiting for every object to exist.
  struct Pending {
    Component* component;
    const FieldInfo* field;
    nlohmann::json value;
    std::string where;
    std::string file;
    SceneObject* scope;
  };

 private:
  SceneObject* build_object(const nlohmann::json& j, SceneObject* parent, const std::string& where,
                            SceneObject* scope, int depth);
  SceneObject* build_prefab_instance(const nlohmann::json& j, SceneObject* parent,
                                     const std::string& where, SceneObject* scope, int depth);
  void build_children(const nlohmann::json& children, SceneObject* parent, const std::string& where,
                      SceneObject* scope, int depth);
  void apply_overrides(const nlohmann::json& overrides, SceneObject* instance,
                       const std::string& where, SceneObject* scope);
  void apply_object_keys(const nlohmann::json& j, SceneObject* o, const std::string& where,
                         bool instance);
  void add_components(const nlohmann::json& list, SceneObject* o, const std::string& where,
                      SceneObject* scope);
  void set_fields(const nlohmann::json& fields, Component* c, const std::string& where,
                  SceneObject* scope, bool skip_type_keys);
  void set_field(const FieldInfo& f, Component* c, const nlohmann::json& v,
                 const std::string& where, SceneObject* scope);
  void resolve_references();
  void resolve_object_field(const Pending& p);
  void resolve_component_field(const Pending& p);
  void resolve_listeners(const Pending& p);
  SceneObject* resolve_object(const std::string& path, SceneObject* scope,
                              const std::string& where);
  Component* resolve_component(const std::string& path, SceneObject* scope,
                               const std::string& where, const std::string& type_hint);
  [[noreturn]] void fail(const std::string& where, const std::string& problem) const;

  World& world_;
  const Resources& resources_;
  std::string file_;  // the file being read, for messages
  std::vector<std::string> prefab_stack_;
  PrefabDocs& prefabs_read_;  // each prefab file parsed once
  std::vector<SceneObject*> roots_before_;
  std::vector<SceneObject*> new_roots_;
  std::vector<Pending> pending_;
  size_t object_count_ = 0;
  size_t expanded_bytes_ = 0;  // what prefab parameters added to the scene
};

}  // namespace veldt
