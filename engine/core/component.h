#pragma once
// The base of every component and script. The engine drives a script through these entries;
// the order in which they run is written once, in world.cpp.

#include <string>
#include <string_view>

#include "engine/core/reflect.h"

namespace veldt {

class Collider;
class Overlay;
class SceneObject;
class Sequence;
class World;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const TypeInfo& type_info() const = 0;
  const std::string& type_name() const { return type_info().name; }

  SceneObject& object() const { return *object_; }
  World& world() const;

  // Enabled and on an object that is active in the hierarchy.
  bool is_active_and_enabled() const;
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
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enable_sent_ = false;  // on_enable delivered and on_disable not yet
  bool destroyed_ = false;
};

}  // namespace veldt
