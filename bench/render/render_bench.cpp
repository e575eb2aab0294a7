// Frames drawn headless with Mesa's software rasteriser on two threads, at the window's size.
// Reports frames per second, draw calls and triangles of each frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "render/gl_context.h"
#include "render/ground_texture.h"
#include "render/planting.h"
#include "render/models/models.h"
#include "render/renderer.h"
#include "render/showcase/showcase.h"

namespace veldt::render {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// `with_world` false draws the frame's canvas and overlay alone (over the clear), which shows
// what the UI pass costs apart from the scene under it.
void draw_frames(benchmark::State& state, Frame (*make)(float seconds), bool with_world = true) {
  setenv("LP_NUM_THREADS", "2", 1);
  std::string error;
  auto context = HeadlessContext::create(kWidth, kHeight, GlApi::DesktopGl, &error);
  if (!context) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto renderer = Renderer::create(context->api(), {}, &error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  float seconds = 0;
  for (auto _ : state) {
    Frame frame = make(seconds);
    if (!with_world) frame.cameras.clear();
    renderer->render(frame, *context);
    context->finish();
    seconds += 1 / 30.0f;
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = renderer->stats().draw_calls;
  state.counters["triangles"] = renderer->stats().triangles;
}

void BM_MissionFrame(benchmark::State& state) {
  draw_frames(state, [](float t) { return mission_frame(kWidth, kHeight, t); });
}
BENCHMARK(BM_MissionFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MissionFrameLow(benchmark::State& state) {
  draw_frames(state, [](float t) {
    Frame f = mission_frame(kWidth, kHeight, t);
    f.quality = Quality::Low;
    return f;
  });
}
BENCHMARK(BM_MissionFrameLow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScopeFrame(benchmark::State& state) {
  draw_frames(state, [](float) { return showcase_frame(kWidth, kHeight, ShowcaseView::Scope); });
}
BENCHMARK(BM_ScopeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowcaseFrame(benchmark::State& state) {
  draw_frames(state, [](float) { return showcase_frame(kWidth, kHeight, ShowcaseView::Panel); });
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScopeUiAlone(benchmark::State& state) {
  draw_frames(
      state, [](float) { return showcase_frame(kWidth, kHeight, ShowcaseView::Scope); }, false);
}
BENCHMARK(BM_ScopeUiAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowcaseUiAlone(benchmark::State& state) {
  draw_frames(
      state, [](float) { return showcase_frame(kWidth, kHeight, ShowcaseView::Panel); }, false);
}
BENCHMARK(BM_ShowcaseUiAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CPU side alone: posing and building the meshes of twenty animals.
void BM_PoseTwentyAnimals(benchmark::State& state) {
  const char* names[] = {"lion", "zebra", "wolf", "crocodile", "man"};
  MeshBuilder mesh;
  float t = 0;
  for (auto _ : state) {
    mesh.clear();
    for (int i = 0; i < 20; ++i) build_model(names[i % 5], {"run", t + i * 0.1f, 1}, 0, mesh);
    benchmark::DoNotOptimize(mesh.vertices.data());
    t += 1 / 30.0f;
  }
  state.counters["triangles"] = mesh.triangles();
}
BENCHMARK(BM_PoseTwentyAnimals)->Unit(benchmark::kMicrosecond);

// What a mission's load adds for its place, before the GPU: the ground map and the plants.
void BM_PlantAPlace(benchmark::State& state) {
  Frame f = mission_frame(kWidth, kHeight, 0);
  std::size_t plants = 0;
  for (auto _ : state) {
    auto map = ground_map(f.terrain, f.scenery.seed, 512);
    plants = plant_savanna(f.terrain, f.scenery, Quality::High).size();
    benchmark::DoNotOptimize(map.data());
  }
  state.counters["plants"] = static_cast<double>(plants);
}
BENCHMARK(BM_PlantAPlace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldt::render
