// The object registry of World (world.h): objects made, woken, found and removed, and the
// components it keeps in their update order.

#include <algorithm>

#include "engine/core/world.h"

namespace veldt {

// Takes an object and its whole subtree out of the world. A component not yet destroyed gets
// on_disable if its on_enable was sent, then on_destroy if it was awoken; after that it is marked
// destroyed and loses its delayed calls and sequences. No memory is freed here, and a second call
// returns at once because in_world_ is false by then.
void World::remove_now(SceneObject* object) {
  if (!object->in_world_) return;
  std::vector<SceneObject*> subtree;
  object->collect_subtree(subtree);
  for (auto* o : subtree) {
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      if (c->enable_sent_) {
        // Cleared before the call, so a set_enabled(false) inside on_disable does not send it
        // twice.
        c->enable_sent_ = false;
        c->on_disable();
      }
      if (c->awoken_) c->on_destroy();
      c->destroyed_ = true;
      c->refresh_live();
      delayed_.cancel(*c);
      stop_sequences(*c);
    }
    o->destroyed_ = true;
    o->active_in_hierarchy_ = false;
    for (auto& c : o->components_) c->refresh_live();
    o->in_world_ = false;
  }
  // Just the top object is unlinked; its descendants keep their links within the removed subtree.
  if (object->parent_) {
    std::erase(object->parent_->children_, object);
  } else {
    std::erase(roots_, object);
  }
  components_dirty_ = true;
}

// While dormant_ is set, calling set_active, set_parent or add_component on the object runs no
// awake or on_enable, so a tree can be filled before wake starts it.
SceneObject* World::create_dormant(std::string name, SceneObject* parent) {
  objects_.push_back(
      std::make_unique<SceneObject>(*this, *this, next_object_id_++, std::move(name)));
  SceneObject* o = objects_.back().get();
  o->in_world_ = true;
  o->dormant_ = true;
  o->parent_ = parent;
  if (parent) {
    parent->children_.push_back(o);
  } else {
    roots_.push_back(o);
  }
  return o;
}

// Clears the dormant marks under all given roots before the first awake runs, so an awake that
// reaches into another root's subtree finds it no longer dormant.
void World::wake(const std::vector<SceneObject*>& roots) {
  for (auto* r : roots) {
    std::vector<SceneObject*> subtree;
    r->collect_subtree(subtree);
    for (auto* o : subtree) o->dormant_ = false;
  }
  // An earlier root's awake may have removed a later one, hence the test.
  for (auto* r : roots)
    if (!r->destroyed_) r->update_activity(r->parent_ ? r->parent_->active_in_hierarchy_ : true);
}

SceneObject* World::create_object(std::string name, SceneObject* parent) {
  SceneObject* o = create_dormant(std::move(name), parent);
  wake({o});
  return o;
}

void World::schedule_call(Component& c, const MethodInfo& m, float delay_seconds) {
  int64_t delay = to_ns(delay_seconds < 0 ? 0 : delay_seconds);
  delayed_.schedule(c, m, time_.game_ns + delay, time_.frame);
}

void World::component_added(Component& c) {
  components_.push_back(&c);
  unstarted_.push_back(&c);
  startable_ = true;
  const std::uint8_t entries = c.entries();
  if (entries & kEntryUpdate) updaters_.push_back(&c);
  if (entries & kEntryLateUpdate) late_updaters_.push_back(&c);
  if (entries & kEntryFixedUpdate) fixed_updaters_.push_back(&c);
  if (entries & kEntryOverlay) overlay_drawers_.push_back(&c);
}

// The predicate reads through the stored pointers, so this must run while the destroyed components
// still exist. The survivors keep their relative order.
void World::forget_destroyed_components() {
  auto destroyed = [](Component* c) { return c->destroyed_; };
  for (auto* list : {&components_, &unstarted_, &updaters_, &late_updaters_, &fixed_updaters_,
                     &overlay_drawers_})
    std::erase_if(*list, destroyed);
  components_dirty_ = false;
}

// Queues the removal, so the object can still be found after this returns. Without a delay it is
// queued once however often it is asked for; each delayed request adds its own entry.
void World::destroy(SceneObject* object, float delay) {
  if (!object || object->destroyed_) return;
  if (delay <= 0) {
    if (std::find(destroy_now_.begin(), destroy_now_.end(), object) == destroy_now_.end())
      destroy_now_.push_back(object);
  } else {
    removals_.push_back({object, time_.game_ns + to_ns(delay)});
  }
}

SceneObject* World::find(std::string_view name) const {
  for (auto* o : all_objects())
    if (o->active_in_hierarchy() && o->name == name) return o;
  return nullptr;
}

SceneObject* World::find_with_tag(std::string_view tag) const {
  for (auto* o : all_objects())
    if (o->active_in_hierarchy() && o->tag == tag) return o;
  return nullptr;
}

// A bare name matches an object at any depth, active or not. With a slash the first part must name
// a root: "a/b/c" asks each root called "a" for the child path "b/c" until one has it.
SceneObject* World::find_path(std::string_view path) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    for (auto* o : all_objects())
      if (o->name == path) return o;
    return nullptr;
  }
  std::string_view first = path.substr(0, slash);
  for (auto* r : roots_)
    if (!r->destroyed_ && r->name == first)
      if (auto* found = r->find_child(path.substr(slash + 1))) return found;
  return nullptr;
}

std::vector<Component*> World::find_components_of(std::string_view type_name,
                                                  bool include_inactive) const {
  std::vector<Component*> out;
  for (auto* o : all_objects()) {
    if (!include_inactive && !o->active_in_hierarchy()) continue;
    for (auto& c : o->components_)
      if (!c->destroyed_ && c->type_info().is(type_name)) out.push_back(c.get());
  }
  return out;
}

std::vector<SceneObject*> World::all_objects() const {
  std::vector<SceneObject*> out;
  for (auto* r : roots_)
    if (!r->destroyed_) r->collect_subtree(out);
  return out;
}

}  // namespace veldt
