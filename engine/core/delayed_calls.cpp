#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {

void DelayedCalls::schedule(Component& owner, const MethodInfo& method, int64_t due_game_ns,
                            uint64_t frame) {
  const uint64_t seq = next_seq_++;
  calls_.emplace(seq, Call{&owner, &method, frame});
  by_owner_[&owner].push_back(seq);
  heap_.push_back({due_game_ns, seq});
  std::push_heap(heap_.begin(), heap_.end());
}

void DelayedCalls::cancel(const Component& owner) {
  auto it = by_owner_.find(&owner);
  if (it == by_owner_.end()) return;
  for (uint64_t seq : it->second) calls_.erase(seq);
  by_owner_.erase(it);
  compact();
}

void DelayedCalls::cancel(const Component& owner, std::string_view method) {
  auto it = by_owner_.find(&owner);
  if (it == by_owner_.end()) return;
  std::erase_if(it->second, [&](uint64_t seq) {
    auto call = calls_.find(seq);
    if (call->second.method->name != method) return false;
    calls_.erase(call);
    return true;
  });
  if (it->second.empty()) by_owner_.erase(it);
  compact();
}

bool DelayedCalls::pending(const Component& owner, std::string_view method) const {
  auto it = by_owner_.find(&owner);
  if (it == by_owner_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](uint64_t seq) { return calls_.at(seq).method->name == method; });
}

void DelayedCalls::clear() {
  heap_.clear();
  calls_.clear();
  by_owner_.clear();
}

void DelayedCalls::forget(uint64_t seq, const Component* owner) {
  calls_.erase(seq);
  auto it = by_owner_.find(owner);
  std::erase(it->second, seq);
  if (it->second.empty()) by_owner_.erase(it);
}

// Cancelled calls leave their heap entries behind; once they outnumber the live ones, the heap
// is rebuilt from the live calls.
void DelayedCalls::compact() {
  if (heap_.size() < 64 || heap_.size() < 2 * calls_.size()) return;
  std::erase_if(heap_, [&](const Due& d) { return !calls_.contains(d.seq); });
  std::make_heap(heap_.begin(), heap_.end());
}

void DelayedCalls::run_due(int64_t now, uint64_t frame) {
  std::vector<Due> this_frame;  // due, but scheduled in this frame: they wait for the next
  while (!heap_.empty() && heap_.front().due_ns <= now) {
    std::pop_heap(heap_.begin(), heap_.end());
    const Due due = heap_.back();
    heap_.pop_back();
    auto it = calls_.find(due.seq);
    if (it == calls_.end()) continue;  // cancelled
    if (it->second.frame >= frame) {
      this_frame.push_back(due);
      continue;
    }
    const Call call = it->second;
    forget(due.seq, call.owner);
    call.method->call(call.owner, Arg{});
  }
  for (const Due& due : this_frame) {
    heap_.push_back(due);
    std::push_heap(heap_.begin(), heap_.end());
  }
}

}  // namespace veldt
