// Template copies: the subtree with its components' described fields. References that point
// into the original subtree are remapped to the copy's own parts.

#include <map>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace veldt {

namespace {

// Maps each original in the copied subtree to its copy. Anything not found, null included, comes
// back unchanged, so references out of the subtree stay shared with the original.
struct Remap {
  std::map<const SceneObject*, SceneObject*> objects;
  std::map<const Component*, Component*> components;
  SceneObject* object(SceneObject* o) const {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  }
  Component* component(Component* c) const {
    auto it = components.find(c);
    return it == components.end() ? c : it->second;
  }
};

// T must be the exact type behind the field's address, since the cast from an untyped pointer is
// unchecked.
template <class T>
void copy_value(const FieldInfo& f, Component* from, Component* to) {
  if (f.is_list) {
    *static_cast<std::vector<T>*>(f.address(to)) = *static_cast<std::vector<T>*>(f.address(from));
  } else {
    *static_cast<T*>(f.address(to)) = *static_cast<T*>(f.address(from));
  }
}

void copy_field(const FieldInfo& f, Component* from, Component* to, const Remap& remap) {
  switch (f.kind) {
    case FieldKind::Bool:
      // std::vector<bool> has no addressable elements; lists of bools are not described.
      *static_cast<bool*>(f.address(to)) = *static_cast<bool*>(f.address(from));
      return;
    case FieldKind::Int:
      return copy_value<int>(f, from, to);
    case FieldKind::Float:
      return copy_value<float>(f, from, to);
    case FieldKind::String:
      return copy_value<std::string>(f, from, to);
    case FieldKind::Vec2:
      return copy_value<Vec2>(f, from, to);
    case FieldKind::Vec3:
      return copy_value<Vec3>(f, from, to);
    case FieldKind::Quat:
      return copy_value<Quat>(f, from, to);
    case FieldKind::Object:
      if (f.is_list) {
        auto& dst = *static_cast<std::vector<SceneObject*>*>(f.address(to));
        dst = *static_cast<std::vector<SceneObject*>*>(f.address(from));
        // The list is copied whole first, so its length, order and outside references survive;
        // only the entries inside the subtree change.
        for (auto& o : dst) o = remap.object(o);
      } else {
        auto& dst = *static_cast<SceneObject**>(f.address(to));
        dst = remap.object(*static_cast<SceneObject**>(f.address(from)));
      }
      return;
    case FieldKind::Component: {
      // Goes through the field's own accessors rather than a cast. The target is resized first so
      // that every index set below exists.
      size_t n = f.ref->size(from);
      f.ref->resize(to, n);
      for (size_t i = 0; i < n; ++i) f.ref->set(to, i, remap.component(f.ref->get(from, i)));
      return;
    }
    case FieldKind::Event: {
      auto& dst = *static_cast<Event*>(f.address(to));
      const auto& src = *static_cast<Event*>(f.address(from));
      // Starts from an empty event, so bindings the new component may already hold don't add to
      // the copied ones.
      dst = Event{};
      // Each binding is taken by value, which leaves the original's targets and arguments
      // untouched while the copy's are remapped.
      for (auto b : src.bindings()) {
        b.target = remap.component(b.target);
        if (auto* o = std::get_if<SceneObject*>(&b.arg)) *o = remap.object(*o);
        if (auto* c = std::get_if<Component*>(&b.arg)) *c = remap.component(*c);
        dst.add_binding(std::move(b));
      }
      return;
    }
  }
}

// First pass: builds objects and components, parents before children, and records them in `remap`
// and `pairs`. Fields wait, because a component may refer to a part that is copied later.
SceneObject* copy_tree(World& world, const SceneObject& src, SceneObject* parent, Remap& remap,
                       std::vector<std::pair<Component*, Component*>>& pairs) {
  SceneObject* o = world.create_dormant(src.name, parent);
  o->tag = src.tag;
  o->layer = src.layer;
  o->set_active(src.active_self());
  o->set_local_position(src.local_position());
  o->set_local_rotation(src.local_rotation());
  o->set_local_scale(src.local_scale());
  remap.objects[&src] = o;
  for (const auto& c : src.components()) {
    Component* copy = o->add_component(c->type_info().create());
    copy->set_enabled(c->enabled());
    remap.components[c.get()] = copy;
    pairs.emplace_back(c.get(), copy);
  }
  for (auto* child : src.children())
    if (!child->destroyed()) copy_tree(world, *child, o, remap, pairs);
  return o;
}

}  // namespace

// Works in two passes. With a root A, its child B and an outside object C, a field on A that
// points to B ends up at B's copy, while one that points to C still points to C.
SceneObject* World::instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                SceneObject* parent) {
  Remap remap;
  std::vector<std::pair<Component*, Component*>> pairs;
  SceneObject* copy = copy_tree(*this, original, parent, remap, pairs);
  for (auto& [from, to] : pairs)
    for (const auto& f : from->type_info().fields) copy_field(f, from, to, remap);
  // Replaces the local pose that copy_tree gave the root; the descendants keep their local poses
  // and follow it.
  copy->set_position(position);
  copy->set_rotation(rotation);
  // A copy's name carries the mark the engine gives copies.
  copy->name = original.name + "(Clone)";
  // Comes last, so the copy has its fields, pose and name before it leaves the dormant state.
  wake({copy});
  return copy;
}

// The copy gets no parent even if the original has one, so it takes the original's position() and
// rotation() rather than the local values.
SceneObject* World::instantiate(const SceneObject& original) {
  return instantiate(original, original.position(), original.rotation(), nullptr);
}

}  // namespace veldt
