/*
 * Finds a method by name in the component's type info, then has the host run it later or calls it
 * at once; a refused delayed call is only logged, a refused immediate one returns false.
 */
#include "engine/core/component.h"

#include "engine/core/object_host.h"
#include "engine/res/log.h"

namespace veldt {

void Component::invoke(std::string_view method, float delay_seconds) {
  const MethodInfo* m = type_info().method(method);
  if (!m) {
    log_line("DelayedCall: " + type_name() + " has no method " + std::string(method));
    return;
  }
  // DelayedCalls stores no argument and run_due passes an empty Arg, so only a method taking none
  // can wait.
  if (m->arg != ArgKind::None) {
    log_line("DelayedCall: " + type_name() + "." + m->name + " takes an argument");
    return;
  }
  if (!type_info().schedules(method)) {
    log_line("DelayedCall: " + type_name() + " does not declare " + m->name +
             " among the calls it schedules");
    return;
  }
  host_->schedule_call(*this, *m, delay_seconds);
}

void Component::cancel_invoke() {
  host_->cancel_calls(*this);
}
void Component::cancel_invoke(std::string_view method) {
  host_->cancel_call(*this, method);
}
bool Component::is_invoking(std::string_view method) const {
  return host_->call_pending(*this, method);
}

void Component::start_sequence(Sequence sequence) {
  host_->start_sequence(*this, std::move(sequence));
}

bool Component::call_method(std::string_view method, const Arg& arg) {
  const MethodInfo* m = type_info().method(method);
  if (!m) return false;
  // Coercion may change the value, so it works on a copy of the const argument.
  Arg a = arg;
  if (!coerce_arg(a, m->arg)) return false;
  // A component of another type would reach the method as null: refuse it instead.
  if (m->arg == ArgKind::Component) {
    Component* c = std::get<Component*>(a);
    // A null component skips the type check and reaches the method as null.
    if (c && !m->accepts(c)) return false;
  }
  m->call(this, a);
  return true;
}

}  // namespace veldt
