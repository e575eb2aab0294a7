#pragma once
// Timing only the frames a player waits for: frames in which the game runs (time scale above
// 0, the mission neither won nor lost). A benchmark plays its mission again, untimed, whenever
// it ends, and fails loudly when a timed frame did not move the game on.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/runtime.h"

namespace veldt::bench {

class LiveFrames {
 public:
  // The views of `mission` (its number in the mission chain) that say it is over.
  LiveFrames(World& world, int mission);

  // The time scale is above 0 and no view that ends the mission shows.
  bool live() const;

  // Times `frame` (one tick, and whatever the player waits for with it) as the iteration's
  // time; false, with the benchmark failed, when the game did not run in it.
  template <class Frame>
  bool time(benchmark::State& state, Frame&& frame) {
    const int64_t scene_before = world_.time().scene_ns;
    const auto started = std::chrono::steady_clock::now();
    frame();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.SetIterationTime(seconds);
    seconds_.push_back(seconds);
    if (world_.time().scene_ns > scene_before) return true;
    state.SkipWithError("the game froze inside a timed frame");
    return false;
  }

  // The counters every live-frame benchmark reports: how many frames it timed, and their
  // median and 90th percentile in microseconds.
  void report(benchmark::State& state) const;
  double mean_seconds() const;

 private:
  World& world_;
  std::vector<std::string> ending_views_;
  std::vector<double> seconds_;
};

}  // namespace veldt::bench
