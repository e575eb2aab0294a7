#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {

void DelayedCalls::schedule(Component& owner, const MethodInfo& method, int64_t due_game_ns,
                            uint64_t frame) {
  const uint64_t seq = next_seq_++;
  std::vector<uint64_t>& listed = by_owner_[&owner];
  calls_.emplace(seq, Call{&owner, &method, frame, listed.size()});
  listed.push_back(seq);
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
  std::vector<uint64_t>& listed = it->second;
  std::erase_if(listed, [&](uint64_t seq) {
    auto call = calls_.find(seq);
    if (call->second.method->name != method) return false;
    calls_.erase(call);
    return true;
  });
  for (size_t i = 0; i < listed.size(); ++i) calls_.at(listed[i]).slot = i;
  if (listed.empty()) by_owner_.erase(it);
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

// The owner's list is unordered: the last entry takes the forgotten one's slot.
void DelayedCalls::forget(uint64_t seq, const Component* owner) {
  auto call = calls_.find(seq);
  auto it = by_owner_.find(owner);
  std::vector<uint64_t>& listed = it->second;
  const size_t slot = call->second.slot;
  calls_.erase(call);
  listed[slot] = listed.back();
  listed.pop_back();
  if (slot < listed.size()) calls_.at(listed[slot]).slot = slot;
  if (listed.empty()) by_owner_.erase(it);
}

// Cancelled calls leave their heap entries behind; once they outnumber the live ones, the heap
// is rebuilt from the live calls.
void DelayedCalls::compact() {
  if (heap_.size() < 64 || heap_.size() < 2 * calls_.size()) return;
  std::erase_if(heap_, [&](const Due& d) { return !calls_.contains(d.seq); });
  std::make_heap(heap_.begin(), heap_.end());
}

void DelayedCalls::run_due(int64_t now, uint64_t frame) {
  while (!heap_.empty() && heap_.front().due_ns <= now) {
    const Due due = heap_.front();
    auto it = calls_.find(due.seq);
    // A call scheduled in this frame is due now at the earliest, so it and every entry after
    // it that is due now (a later sequence) wait for the next frame.
    if (it != calls_.end() && it->second.frame >= frame) break;
    std::pop_heap(heap_.begin(), heap_.end());
    heap_.pop_back();
    if (it == calls_.end()) continue;  // cancelled
    const Call call = it->second;
    forget(due.seq, call.owner);
    call.method->call(call.owner, Arg{});
  }
}

}  // namespace veldt
