#include "engine/core/event.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/res/log.h"

namespace veldt {

void Event::invoke() const {
  // Copies: a listener may change the list it is called from.
  auto bindings = bindings_;
  for (const auto& b : bindings) {
    if (!b.target || b.target->object().destroyed()) continue;
    if (!b.target->call_method(b.method, b.arg))
      log_line("listener: " + b.target->type_name() + " has no method " + b.method +
               " taking that argument");
  }
  auto listeners = listeners_;
  for (const auto& l : listeners) l();
}

}  // namespace veldt
