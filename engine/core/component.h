#pragma once
// The base of every component and script. The engine drives a script through these entries;
// the order in which they run is written once, in world.cpp.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/component_memory.h"
#include "engine/core/reflect.h"

namespace veldt {

class Collider;
class ObjectHost;
class Overlay;
class SceneObject;
class Sequence;
class World;

// The frame entries the world's phases call. A component is visited only for those its class
// writes itself: an entry left as the base's empty one is never called.
enum Entry : std::uint8_t {
  kEntryStart = 1,
  kEntryUpdate = 2,
  kEntryLateUpdate = 4,
  kEntryFixedUpdate = 8,
  kEntryOverlay = 16,
  kEveryEntry = 31,
};

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  // Packed by size (component_memory.h); the virtual destructor hands back the right size.
  static void* operator new(std::size_t size) { return component_memory::allocate(size); }
  static void operator delete(void* p, std::size_t size) { component_memory::release(p, size); }

  virtual const TypeInfo& type_info() const = 0;
  // The frame entries this component's class writes itself (an Entry mask; VELDT_COMPONENT
  // works it out, and a class without it is visited for every entry).
  virtual std::uint8_t entries() const { return kEveryEntry; }
  const std::string& type_name() const { return type_info().name; }

  SceneObject& object() const { return *object_; }
  World& world() const { return *world_; }

  // Enabled and on an object that is active in the hierarchy (kept current as either changes).
  bool is_active_and_enabled() const { return live_; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);

  // Engine entries.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void fixed_update() {}
  virtual void on_trigger_enter(Collider& other) {}
  virtual void on_trigger_exit(Collider& other) {}
  virtual void on_overlay(Overlay& overlay) {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

  // Delayed calls of this component's own described methods, in game seconds.
  void invoke(std::string_view method, float delay_seconds);
  void cancel_invoke();
  void cancel_invoke(std::string_view method);
  bool is_invoking(std::string_view method) const;

  // Starts a timed sequence (a coroutine of this component); it stops with the component's
  // object being deactivated or destroyed.
  void start_sequence(Sequence sequence);

  // Calls a described method by name; false when this type has no such method or the argument
  // does not fit.
  bool call_method(std::string_view method, const Arg& arg = {});

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* object_ = nullptr;
  World* world_ = nullptr;  // the object's, kept here: scripts reach it every frame
  ObjectHost* host_ = nullptr;  // the same world, as the objects beneath it see it
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enable_sent_ = false;  // on_enable delivered and on_disable not yet
  bool destroyed_ = false;
  bool live_ = false;  // is_active_and_enabled(), refreshed by refresh_live()

  // Defined with the object (scene_object.cpp): a component's activity follows its object's.
  void refresh_live();
};

// Name lookup finds an entry in the most derived class that declares it: when that is still
// Component, the class does not write the entry. (VELDT_COMPONENT calls this from inside the
// class, where entries declared private are visible too.)
template <class T>
constexpr std::uint8_t entries_of() {
  using Plain = void (Component::*)();
  std::uint8_t e = 0;
  if (!std::is_same_v<decltype(&T::start), Plain>) e |= kEntryStart;
  if (!std::is_same_v<decltype(&T::update), Plain>) e |= kEntryUpdate;
  if (!std::is_same_v<decltype(&T::late_update), Plain>) e |= kEntryLateUpdate;
  if (!std::is_same_v<decltype(&T::fixed_update), Plain>) e |= kEntryFixedUpdate;
  if (!std::is_same_v<decltype(&T::on_overlay), void (Component::*)(Overlay&)>)
    e |= kEntryOverlay;
  return e;
}

}  // namespace veldt
