#pragma once
// An object of the loaded scene: name, tag, layer, active flag (effective activity follows the
// parents), a transform with parent and children, and the components it carries.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace veldt {

class ObjectHost;
class World;

class SceneObject {
 public:
  SceneObject(World& world, ObjectHost& host, uint64_t id, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  World& world() const { return *world_; }
  uint64_t id() const { return id_; }

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  // Activity.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);
  // Destroyed (or scheduled for removal this frame); its memory lives until the scene unloads,
  // so stale pointers held by scripts can still ask.
  bool destroyed() const { return destroyed_; }

  // Transform: local values relative to the parent.
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_position(Vec3 p) { local_position_ = p; }
  void set_local_rotation(Quat q) { local_rotation_ = q; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }
  Vec3 local_euler() const { return local_rotation_.euler_degrees(); }
  void set_local_euler(Vec3 degrees) { local_rotation_ = Quat::euler(degrees); }

  // World values.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossy_scale() const;
  void set_position(Vec3 p);
  void set_rotation(Quat q);
  Vec3 euler() const { return rotation().euler_degrees(); }
  void set_euler(Vec3 degrees) { set_rotation(Quat::euler(degrees)); }
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
  void translate(Vec3 delta_world) { set_position(position() + delta_world); }
  // Turns so that the forward axis points at `target`, with world up.
  void look_at(Vec3 target, Vec3 up = Vec3::up());
  void rotate(Vec3 euler_degrees_local);

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  // Re-parents; keeps the world pose when `keep_world` is set.
  void set_parent(SceneObject* parent, bool keep_world = true);
  // A child by name, or a '/'-separated path of child names.
  SceneObject* find_child(std::string_view path) const;
  SceneObject* root();
  // The path of names from the root, joined by '/'.
  std::string path() const;
  bool is_descendant_of(const SceneObject& other) const;

  // Components.
  template <class T>
  T* add_component();
  Component* add_component(std::unique_ptr<Component> c);
  template <class T>
  T* get_component() const;
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  T* get_component_in_parent() const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  // The first component of the type named, or of a type derived from it.
  Component* get_component(std::string_view type_name) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls a described method on every component of this object that has it.
  bool send_message(std::string_view method, const Arg& arg = {});
  // The same on this object and then each parent up to the root.
  bool send_message_upwards(std::string_view method, const Arg& arg = {});

  // The object survives scene loads (a root object; a child's root is marked instead).
  void keep_across_loads();
  bool kept_across_loads() const { return keep_across_loads_; }

 private:
  friend class World;
  void update_activity(bool parent_active);
  void collect_subtree(std::vector<SceneObject*>& out);

  World* world_;
  ObjectHost* host_;  // the same world, as the objects beneath it see it
  uint64_t id_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;  // set when the object enters the world
  bool in_world_ = false;
  bool dormant_ = false;  // built but not yet woken (scene loading, copying)
  bool destroyed_ = false;
  bool keep_across_loads_ = false;
  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_ = Vec3::one();
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::add_component() {
  return static_cast<T*>(add_component(std::make_unique<T>()));
}

template <class T>
T* SceneObject::get_component() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_ && in_world_) return nullptr;
  if (auto* t = get_component<T>()) return t;
  for (auto* child : children_)
    if (auto* t = child->get_component_in_children<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
T* SceneObject::get_component_in_parent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (auto* t = o->get_component<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  if (!include_inactive && !active_in_hierarchy_ && in_world_) return out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto* child : children_) {
    auto more = child->get_components_in_children<T>(include_inactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace veldt
