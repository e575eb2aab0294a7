#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/runtime.h"
#include "app/screen.h"
#include "bench/app/live_frames.h"
#include "engine/prefs/prefs_store.h"

namespace veldt {
namespace {

// One frame of mission 1 as a player sees it: the world's frame and the software-rendered picture
// at 1280x720 (LP_NUM_THREADS=2 by default, as on a small machine); `quality` is the stored
// picture, 1 High or 0 Low. Only live frames are timed: when the mission ends it starts again,
// untimed.
void mission1_frames(benchmark::State& state, int quality) {
  setenv("LP_NUM_THREADS", "2", 0);
  std::string error;
  auto context = render::HeadlessContext::create(1280, 720, render::GlApi::DesktopGl, &error);
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto screen = Screen::create(*context, &error);
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.boot = false;
  Runtime rt(options);
  rt.prefs().set_int("quality", quality);
  rt.world().input().set_screen(1280, 720);
  rt.start("boot");
  bench::LiveFrames frames(rt.world(), 1);
  auto start = [&] {
    rt.start("LionMission1");
    rt.run_frames(60);
    return frames.live() || (state.SkipWithError("mission 1 is over at its start"), false);
  };
  if (!start()) return;
  for (auto _ : state) {
    if (!frames.live() && !start()) return;
    if (!frames.time(state, [&] {
          rt.tick(1.0 / 60);
          screen->draw(rt.world(), rt.simulated_host());
          context->read_rgba();  // waits for the frame to finish
        }))
      return;
  }
  frames.report(state);
  state.counters["draw_calls"] = screen->stats().draw_calls;
  state.counters["triangles"] = screen->stats().triangles;
  state.counters["fps"] = 1 / frames.mean_seconds();
}

void BM_Mission1FrameAt720p(benchmark::State& state) {
  mission1_frames(state, 1);
}
BENCHMARK(BM_Mission1FrameAt720p)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Mission1FrameAt720pLow(benchmark::State& state) {
  mission1_frames(state, 0);
}
BENCHMARK(BM_Mission1FrameAt720pLow)->Unit(benchmark::kMillisecond)->UseManualTime();

// Start to the menu: a fresh runtime through the boot scene and the advice screen skipped on
// the "overseas" channel, to the first frame of "Menu".
void BM_StartToMenu(benchmark::State& state) {
  for (auto _ : state) {
    RuntimeOptions options;
    options.in_memory_prefs = true;
    options.channel = "overseas";
    Runtime rt(options);
    rt.start("boot");
    while (rt.world().active_scene() != "Menu") rt.tick(1.0 / 60);
  }
}
BENCHMARK(BM_StartToMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldt
