// Simulation speed: mission 1 played headless with the player standing still, reloaded every
// 25 game seconds as a long scenario does (or as soon as the mission ends, so no frozen frame
// counts), reported as game seconds per wall second.

#include <benchmark/benchmark.h>

#include "app/runtime.h"
#include "bench/app/live_frames.h"

namespace veldt {
namespace {

void BM_SimulateMission1(benchmark::State& state) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.boot = false;
  Runtime rt(options);
  rt.start("boot");
  bench::LiveFrames frames(rt.world(), 1);
  constexpr double kFrame = 1.0 / 60;
  constexpr int kFramesPerLoad = 25 * 60;
  int live = 0;
  for (auto _ : state) {
    rt.start("LionMission1");
    for (int i = 0; i < kFramesPerLoad && frames.live(); ++i, ++live) rt.tick(kFrame);
  }
  state.counters["live_frames"] = live;
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(live * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateMission1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veldt
