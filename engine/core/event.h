#pragma once
// A listener list: persistent bindings configured in scene data (a described method of a
// component with at most one argument) and listeners added in code.

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace veldt {

class Component;
class SceneObject;

class Event {
 public:
  using Listener = std::function<void()>;
  struct Binding {
    Component* target = nullptr;
    std::string method;
    // The bound argument, as the scene gave it: see Arg in reflect.h.
    std::variant<std::monostate, int, float, bool, std::string, SceneObject*, Component*> arg;
  };

  void add_listener(Listener l) { listeners_.push_back(std::move(l)); }
  void remove_all_listeners() { listeners_.clear(); }
  size_t listener_count() const { return listeners_.size(); }
  void add_binding(Binding b) { bindings_.push_back(std::move(b)); }
  const std::vector<Binding>& bindings() const { return bindings_; }
  std::vector<Binding>& bindings() { return bindings_; }

  // Runs the scene bindings in order, then the code listeners in order.
  void invoke() const;

 private:
  std::vector<Binding> bindings_;
  std::vector<Listener> listeners_;
};

}  // namespace veldt
