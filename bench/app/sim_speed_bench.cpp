// Simulation speed: mission 1 played headless with the player standing still, reloaded every
// 25 game seconds as a long scenario does, reported as game seconds per wall second.

#include <benchmark/benchmark.h>

#include "app/runtime.h"

namespace veldt {
namespace {

void BM_SimulateMission1(benchmark::State& state) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.boot = false;
  Runtime rt(options);
  rt.start("boot");
  constexpr double kFrame = 1.0 / 60;
  constexpr int kFramesPerLoad = 25 * 60;
  double game_seconds = 0;
  for (auto _ : state) {
    rt.start("LionMission1");
    rt.run_frames(kFramesPerLoad, kFrame);
    game_seconds += kFramesPerLoad * kFrame;
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateMission1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veldt
