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

// The mission frame with forty more lions running at the player, as a survival mission's
// busiest stretch has them: what posed models cost the frame.
void BM_HerdFrame(benchmark::State& state) {
  draw_frames(state, [](float t) {
    Frame f = mission_frame(kWidth, kHeight, t);
    for (int i = 0; i < 40; ++i) {
      Model lion;
      lion.name = "lion";
      const float x = -16 + 0.8f * i, z = 22 + 1.3f * (i % 7) + 0.4f * i;
      lion.position = {x, f.terrain.height_at(x, z), z};
      lion.rotation = Quat::euler({0, 180.0f + (i % 5) * 8, 0});
      lion.pose = {"run", t + 0.07f * i, 1};
      lion.shadow = true;
      f.models.push_back(lion);
    }
    return f;
  });
}
BENCHMARK(BM_HerdFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The CPU side alone: posing twenty animals for a frame, as the renderer does, into their parts'
// frames (their meshes are built once). Running ones put their feet on the ground themselves;
// standing ones are lifted by their lowest point.
void pose_twenty(benchmark::State& state, const char* clip) {
  const char* names[] = {"lion", "zebra", "wolf", "crocodile", "man"};
  std::vector<Vertex> rest[5];
  for (int i = 0; i < 5; ++i) {
    MeshBuilder parts(MeshBuilder::Mode::parts);
    build_parts(names[i], parts);
    rest[i] = distinct_corners(parts.vertices);
  }
  MeshBuilder frames(MeshBuilder::Mode::frames);
  float t = 0;
  for (auto _ : state) {
    frames.clear();
    for (int i = 0; i < 20; ++i)
      pose_parts(names[i % 5], {clip, t + i * 0.1f, 1}, rest[i % 5], frames);
    benchmark::DoNotOptimize(frames.frames.data());
    t += 1 / 30.0f;
  }
  state.counters["parts"] = static_cast<double>(frames.frames.size());
}

void BM_PoseTwentyAnimals(benchmark::State& state) {
  pose_twenty(state, "run");
}
BENCHMARK(BM_PoseTwentyAnimals)->Unit(benchmark::kMicrosecond);

void BM_PoseTwentyStandingAnimals(benchmark::State& state) {
  pose_twenty(state, "idle");
}
BENCHMARK(BM_PoseTwentyStandingAnimals)->Unit(benchmark::kMicrosecond);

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
