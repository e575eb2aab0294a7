#include "engine/core/component.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt {

void Component::refresh_live() {
  const bool was_live = live_;
  live_ = enabled_ && !destroyed_ && object_ && object_->active_in_hierarchy();
  if (live_ && !was_live && !started_ && world_) world_->startable_ = true;
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  refresh_live();
  if (!object_ || !object_->active_in_hierarchy() || destroyed_) return;
  if (on && !enable_sent_) {
    enable_sent_ = true;
    on_enable();
  } else if (!on && enable_sent_) {
    enable_sent_ = false;
    on_disable();
  }
}

void Component::invoke(std::string_view method, float delay_seconds) {
  const MethodInfo* m = type_info().method(method);
  if (!m) {
    log_line("DelayedCall: " + type_name() + " has no method " + std::string(method));
    return;
  }
  if (m->arg != ArgKind::None) {
    log_line("DelayedCall: " + type_name() + "." + m->name + " takes an argument");
    return;
  }
  if (!type_info().schedules(method)) {
    log_line("DelayedCall: " + type_name() + " does not declare " + m->name +
             " among the calls it schedules");
    return;
  }
  World& w = world();
  int64_t delay = to_ns(delay_seconds < 0 ? 0 : delay_seconds);
  w.delayed_calls().schedule(*this, *m, w.time().game_ns + delay, w.time().frame);
}

void Component::cancel_invoke() {
  world().delayed_calls().cancel(*this);
}
void Component::cancel_invoke(std::string_view method) {
  world().delayed_calls().cancel(*this, method);
}
bool Component::is_invoking(std::string_view method) const {
  return world().delayed_calls().pending(*this, method);
}

void Component::start_sequence(Sequence sequence) {
  world().start_sequence(*this, std::move(sequence));
}

bool Component::call_method(std::string_view method, const Arg& arg) {
  const MethodInfo* m = type_info().method(method);
  if (!m) return false;
  Arg a = arg;
  if (!coerce_arg(a, m->arg)) return false;
  // A component of another type would reach the method as null: refuse it instead.
  if (m->arg == ArgKind::Component) {
    Component* c = std::get<Component*>(a);
    if (c && !m->accepts(c)) return false;
  }
  m->call(this, a);
  return true;
}

}  // namespace veldt
