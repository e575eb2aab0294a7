#pragma once
// Timed sequences written as coroutines of a component:
//
//   Sequence LoadScene::run() {
//     co_await WaitReal{2.5f};
//     LoadingPanel->set_active(true);
//     ...
//   }
//   ... start_sequence(run());
//
// A sequence runs until its first wait when started, then resumes in the frame's wait phase.
// It is stopped (destroyed) when its component's object is deactivated or destroyed.

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/coroutine.h"

namespace veldt {

struct WaitReal {  // real seconds, unaffected by the time scale
  float seconds;
};
struct WaitGame {  // game seconds
  float seconds;
};
struct NextFrame {};

class Sequence {
 public:
  struct promise_type {
    enum class Clock { Frame, Real, Game } clock = Clock::Frame;
    float seconds = 0;
    int64_t until_ns = -1;  // set by the scheduler on first check
    uint64_t after_frame = 0;

    Sequence get_return_object() {
      return Sequence(co::coroutine_handle<promise_type>::from_promise(*this));
    }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    co::suspend_always await_transform(WaitReal w) { return set(Clock::Real, w.seconds); }
    co::suspend_always await_transform(WaitGame w) { return set(Clock::Game, w.seconds); }
    co::suspend_always await_transform(NextFrame) { return set(Clock::Frame, 0); }

   private:
    co::suspend_always set(Clock c, float s) {
      clock = c;
      seconds = s;
      until_ns = -1;
      return {};
    }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_;
};

}  // namespace veldt
