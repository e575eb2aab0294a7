#pragma once
// Delayed calls: a described method of a component, by name, run once after a delay in game
// seconds. A call is due once the game clock reaches its due point and never in the frame that
// scheduled it, so a method that reschedules itself after 0 s runs once per frame. Delays do
// not elapse while the time scale is 0.
//
// A frame pays for the calls that are due, not for those that wait: the due points are a heap,
// and each component's calls are listed under it for cancelling and asking.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace veldt {

class Component;
struct MethodInfo;

class DelayedCalls {
 public:
  // `due_game_ns` is never before the game clock of `frame`, the frame that schedules.
  void schedule(Component& owner, const MethodInfo& method, int64_t due_game_ns, uint64_t frame);
  void cancel(const Component& owner);
  void cancel(const Component& owner, std::string_view method);
  bool pending(const Component& owner, std::string_view method) const;
  size_t size() const { return calls_.size(); }
  void clear();

  // Runs every call due at `now` that was scheduled before `frame`, oldest due point first
  // (in scheduling order between equal ones). Calls scheduled while this runs wait for a later
  // frame; a call cancelled by an earlier one does not run.
  void run_due(int64_t now_game_ns, uint64_t frame);

 private:
  struct Call {
    Component* owner;
    const MethodInfo* method;
    uint64_t frame;
    size_t slot;  // its place in the owner's list, for forgetting it at once
  };
  struct Due {
    int64_t due_ns;
    uint64_t seq;
    // std::push_heap keeps the largest on top: the earliest due point is the "largest".
    bool operator<(const Due& o) const {
      return due_ns != o.due_ns ? due_ns > o.due_ns : seq > o.seq;
    }
  };
  void forget(uint64_t seq, const Component* owner);
  void compact();

  std::vector<Due> heap_;  // may hold cancelled calls' entries, dropped as they surface
  std::unordered_map<uint64_t, Call> calls_;  // by seq: the calls still pending
  std::unordered_map<const Component*, std::vector<uint64_t>> by_owner_;
  uint64_t next_seq_ = 0;
};

}  // namespace veldt
