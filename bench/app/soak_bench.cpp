// A long game: the bot plays the twelve missions and the menu again and again in one game with
// the simulated host, as a player who never closes it, for 3,000 seconds of play after a first
// lap has filled every cache. Reported: how far the heap in use moved from where it stood after
// that first lap (it should stay within 1 MiB), the laps and seconds played, and the lines the
// two bounded records gained meanwhile (the platform log and the host's calls, each keeping its
// latest 10,000), which is most of what grows.

#include <malloc.h>

#include <sstream>

#include <benchmark/benchmark.h>

#include "app/autoplay.h"
#include "app/runtime.h"
#include "engine/host/simulated_host.h"
#include "engine/res/log.h"
#include "game/state/keys.h"

namespace veldt {
namespace {

constexpr double kSoakSeconds = 3000;

double heap_in_use() {
  return double(mallinfo2().uordblks);
}

void BM_SoakThroughMissionsAndMenu(benchmark::State& state) {
  CommandLine command;  // missions 1 to 12, firing
  for (auto _ : state) {
    RuntimeOptions options;
    options.in_memory_prefs = true;
    options.host = "sim";
    Runtime rt(options);
    rt.world().load_scene(game::scenes::kBoot);
    std::ostringstream lines;
    autoplay_lap(rt, command, lines);  // the first lap reads and caches what the game uses
    const double started_at = rt.world().time().real();
    const double heap_before = heap_in_use();
    const size_t log_before = platform_log().size(), calls_before = rt.simulated_host()->calls().size();
    int laps = 0, won = 0;
    while (rt.world().time().real() - started_at < kSoakSeconds) {
      won += autoplay_lap(rt, command, lines).won;
      ++laps;
    }
    state.counters["heap_growth_kib"] = (heap_in_use() - heap_before) / 1024;
    state.counters["laps"] = laps;
    state.counters["missions_won"] = won;
    state.counters["seconds_played"] = rt.world().time().real() - started_at;
    state.counters["log_lines"] = double(platform_log().size() - log_before);
    state.counters["host_calls"] = double(rt.simulated_host()->calls().size() - calls_before);
  }
}
BENCHMARK(BM_SoakThroughMissionsAndMenu)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace veldt
