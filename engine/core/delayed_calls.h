#pragma once
// Delayed calls: a described method of a component, by name, run once after a delay in game
// seconds. A call is due once the game clock reaches its due point and never in the frame that
// scheduled it, so a method that reschedules itself after 0 s runs once per frame. Delays do
// not elapse while the time scale is 0.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veldt {

class Component;
struct MethodInfo;

class DelayedCalls {
 public:
  void schedule(Component& owner, const MethodInfo& method, int64_t due_game_ns, uint64_t frame);
  void cancel(const Component& owner);
  void cancel(const Component& owner, std::string_view method);
  bool pending(const Component& owner, std::string_view method) const;
  size_t size() const { return calls_.size(); }
  void clear() { calls_.clear(); }

  // Runs every call due at `now` that was scheduled before `frame`, oldest due point first.
  // Calls scheduled while this runs wait for a later frame.
  void run_due(int64_t now_game_ns, uint64_t frame);

 private:
  struct Call {
    Component* owner;
    const MethodInfo* method;
    int64_t due_ns;
    uint64_t seq;
    uint64_t frame;
  };
  void cancel_running(const Component& owner, std::string_view method, bool any_method);

  std::vector<Call> calls_;
  std::vector<Call>* running_ = nullptr;  // the batch run_due is working through
  std::vector<uint64_t> cancelled_;       // calls of that batch cancelled meanwhile
  uint64_t next_seq_ = 0;
};

}  // namespace veldt
