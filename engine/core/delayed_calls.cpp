#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {

void DelayedCalls::schedule(Component& owner, const MethodInfo& method, int64_t due_game_ns,
                            uint64_t frame) {
  calls_.push_back({&owner, &method, due_game_ns, next_seq_++, frame});
}

void DelayedCalls::cancel(const Component& owner) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner; });
  cancel_running(owner, {}, true);
}

void DelayedCalls::cancel(const Component& owner, std::string_view method) {
  std::erase_if(calls_,
                [&](const Call& c) { return c.owner == &owner && c.method->name == method; });
  cancel_running(owner, method, false);
}

void DelayedCalls::cancel_running(const Component& owner, std::string_view method,
                                  bool any_method) {
  if (!running_) return;
  for (const Call& c : *running_)
    if (c.owner == &owner && (any_method || c.method->name == method)) cancelled_.push_back(c.seq);
}

bool DelayedCalls::pending(const Component& owner, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.owner == &owner && c.method->name == method; });
}

void DelayedCalls::run_due(int64_t now, uint64_t frame) {
  std::vector<Call> due;
  std::erase_if(calls_, [&](const Call& c) {
    if (c.due_ns > now || c.frame >= frame) return false;
    due.push_back(c);
    return true;
  });
  std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due_ns != b.due_ns ? a.due_ns < b.due_ns : a.seq < b.seq;
  });
  running_ = &due;
  for (const Call& c : due) {
    // A call cancelled by an earlier call of this batch no longer runs.
    if (std::find(cancelled_.begin(), cancelled_.end(), c.seq) != cancelled_.end()) continue;
    c.method->call(c.owner, Arg{});
  }
  running_ = nullptr;
  cancelled_.clear();
}

}  // namespace veldt
