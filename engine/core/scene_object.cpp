/*
 * Implements the object tree and the component life cycle that hangs on it. An object is
 * effectively active when it and its ancestors are; set_active, set_parent and World::wake pass
 * changes down through update_activity, which sends awake, on_enable and on_disable. The flags
 * awoken_ and enable_sent_ record what was sent, so that calls stay paired. Transforms are stored
 * relative to the parent, and world values are computed up the chain on each request.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/object_host.h"

namespace veldt {

SceneObject::SceneObject(World& world, ObjectHost& host, uint64_t id, std::string n)
    : name(std::move(n)), world_(&world), host_(&host), id_(id) {}

SceneObject::~SceneObject() = default;

// Recomputes the cached live_ flag, so it must follow each change to an input. A component that
// becomes live before it was started tells the host that there is something to start.
void Component::refresh_live() {
  const bool was_live = live_;
  live_ = enabled_ && !destroyed_ && object_ && object_->active_in_hierarchy();
  if (live_ && !was_live && !started_ && host_) host_->startable();
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  refresh_live();
  // On an inactive object just the flag changes; update_activity sends on_enable later, when the
  // object becomes active.
  if (!object_ || !object_->active_in_hierarchy() || destroyed_) return;
  if (on && !enable_sent_) {
    enable_sent_ = true;
    on_enable();
  } else if (!on && enable_sent_) {
    enable_sent_ = false;
    on_disable();
  }
}

void SceneObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  if (in_world_ && !dormant_ && !destroyed_)
    update_activity(parent_ ? parent_->active_in_hierarchy_ : true);
}

void SceneObject::update_activity(bool parent_active) {
  bool now = parent_active && active_self_;
  if (now != active_in_hierarchy_) {
    active_in_hierarchy_ = now;
    // All flags are refreshed before the first callback, so an awake sees its sibling components
    // in their new state.
    for (auto& c : components_) c->refresh_live();
    // Index loop: an awake or on_enable may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      if (now) {
        // A disabled component is awoken too; just its on_enable waits.
        if (!c->awoken_) {
          c->awoken_ = true;
          c->awake();
        }
        // Tested anew because awake may have switched off the object or the component.
        if (active_in_hierarchy_ && c->enabled_ && !c->enable_sent_) {
          c->enable_sent_ = true;
          c->on_enable();
        }
      } else {
        if (c->enable_sent_) {
          c->enable_sent_ = false;
          c->on_disable();
        }
        host_->stop_sequences(*c);
      }
    }
  }
  // A child's own activity changes only when this object's effective activity changed.
  for (size_t i = 0; i < children_.size(); ++i) {
    SceneObject* child = children_[i];
    // Skips children whose state already fits: one switched off itself stays inactive when its
    // parent wakes, as false equals (true && false).
    if (child->active_in_hierarchy_ != (active_in_hierarchy_ && child->active_self_))
      child->update_activity(active_in_hierarchy_);
  }
}

Vec3 SceneObject::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

Quat SceneObject::rotation() const {
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

Vec3 SceneObject::lossy_scale() const {
  return parent_ ? scale(parent_->lossy_scale(), local_scale_) : local_scale_;
}

// Scales, then rotates, then moves: with scale 2, no rotation and position (5,0,0), the point
// (1,0,0) becomes (7,0,0).
Vec3 SceneObject::transform_point(Vec3 local) const {
  return position() + rotation() * scale(lossy_scale(), local);
}

Vec3 SceneObject::inverse_transform_point(Vec3 world) const {
  Vec3 d = rotation().inverse() * (world - position());
  Vec3 s = lossy_scale();
  // An axis scaled to zero has no inverse; it yields 0 instead of dividing by zero.
  auto safe = [](float v, float k) { return k != 0 ? v / k : 0; };
  return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void SceneObject::set_position(Vec3 p) {
  local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
}

void SceneObject::set_rotation(Quat q) {
  local_rotation_ = parent_ ? parent_->rotation().inverse() * q : q;
}

void SceneObject::look_at(Vec3 target, Vec3 up) {
  Vec3 d = target - position();
  // A target closer than about 1e-6 gives no usable direction, so the rotation stays.
  if (length_squared(d) < 1e-12f) return;
  set_rotation(Quat::look_rotation(d, up));
}

void SceneObject::rotate(Vec3 euler_degrees_local) {
  local_rotation_ = local_rotation_ * Quat::euler(euler_degrees_local);
}

void SceneObject::set_parent(SceneObject* parent, bool keep_world) {
  // Moving under itself or a descendant would close a loop and make the walks up the parents
  // endless.
  if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(*this))) return;
  // Read before the parent changes, since both are computed through it. The scale is not kept:
  // local_scale_ stays and the world size may change.
  Vec3 p = position();
  Quat r = rotation();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (in_world_) {
    host_->root_removed(*this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else if (in_world_) {
    host_->root_added(*this);
  }
  if (keep_world) {
    set_position(p);
    set_rotation(r);
  }
  if (in_world_ && !dormant_ && !destroyed_)
    update_activity(parent_ ? parent_->active_in_hierarchy_ : true);
}

// Goes down one level per segment, taking the first child of that name that is not destroyed, and
// does not back up to try a namesake. An empty path looks for a child with an empty name.
SceneObject* SceneObject::find_child(std::string_view path) const {
  const SceneObject* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view seg = path.substr(start, end - start);
    const SceneObject* next = nullptr;
    for (auto* c : at->children_)
      if (!c->destroyed_ && c->name == seg) {
        next = c;
        break;
      }
    at = next;
    start = end + 1;
  }
  return const_cast<SceneObject*>(at);
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::string SceneObject::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

bool SceneObject::is_descendant_of(const SceneObject& other) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

Component* SceneObject::add_component(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  raw->world_ = world_;
  raw->host_ = host_;
  raw->refresh_live();
  components_.push_back(std::move(c));
  // The host lists the component before awake runs, so components added from inside that awake
  // come after it.
  host_->component_added(*raw);
  if (in_world_ && !dormant_ && active_in_hierarchy_ && !destroyed_) {
    raw->awoken_ = true;
    raw->awake();
    if (raw->enabled_ && !raw->enable_sent_ && active_in_hierarchy_) {
      raw->enable_sent_ = true;
      raw->on_enable();
    }
  }
  return raw;
}

Component* SceneObject::get_component(std::string_view type_name) const {
  for (const auto& c : components_)
    if (c->type_info().is(type_name)) return c.get();
  return nullptr;
}

bool SceneObject::send_message(std::string_view method, const Arg& arg) {
  bool any = false;
  // Goes by index because a called method may add components and move the vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    any |= c->call_method(method, arg);
  }
  return any;
}

bool SceneObject::send_message_upwards(std::string_view method, const Arg& arg) {
  bool any = false;
  for (SceneObject* o = this; o; o = o->parent_) any |= o->send_message(method, arg);
  return any;
}

void SceneObject::keep_across_loads() {
  // The mark goes on the root at the time of the call; a later set_parent does not carry it over.
  root()->keep_across_loads_ = true;
}

// Appends parents before their children, the order that the searches in World follow.
void SceneObject::collect_subtree(std::vector<SceneObject*>& out) {
  out.push_back(this);
  for (auto* c : children_) c->collect_subtree(out);
}

}  // namespace veldt
