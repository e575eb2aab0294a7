#pragma once
// What objects and components ask of the world they live in, beneath the world itself: calls
// and sequences scheduled on a component, the start pass, the list of roots and a component's
// arrival. World is the host; objects and components reach it through this, so they stand
// below the world that holds them.

#include <cstdint>
#include <string_view>

#include "engine/core/sequence.h"

namespace veldt {

class Component;
class SceneObject;
struct MethodInfo;

class ObjectHost {
 public:
  // A delayed call of a described method without argument, `delay_seconds` of game time on.
  virtual void schedule_call(Component& c, const MethodInfo& m, float delay_seconds) = 0;
  virtual void cancel_calls(const Component& c) = 0;
  virtual void cancel_call(const Component& c, std::string_view method) = 0;
  virtual bool call_pending(const Component& c, std::string_view method) const = 0;
  virtual void start_sequence(Component& owner, Sequence sequence) = 0;
  virtual void stop_sequences(const Component& owner) = 0;
  // A component became live before it started: the next start pass looks for it.
  virtual void startable() = 0;
  virtual void component_added(Component& c) = 0;
  virtual void root_added(SceneObject& o) = 0;
  virtual void root_removed(SceneObject& o) = 0;

 protected:
  ~ObjectHost() = default;
};

}  // namespace veldt
