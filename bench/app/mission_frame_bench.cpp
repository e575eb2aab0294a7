// Whole headless mission frames: mission 6 with N walking lions (with and without a shot each
// frame, up to 10 bullets in flight), and the busiest frame of the survival missions 9 to 12.

#include <benchmark/benchmark.h>

#include <string>

#include "app/runtime.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "game/missions/late/inslion9.h"
#include "game/missions/common/survival_director.h"
#include "game/shooting/gun.h"
#include "game/shooting/vz_bullet.h"

namespace veldt {
namespace {

RuntimeOptions headless() {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.boot = false;
  options.host = "none";
  return options;
}

// Mission 6 with exactly N of its walking lions: the shipped walkers beyond N are switched off,
// and copies of the first walker, side by side, make up the rest.
void BM_MissionFrameWithAnimals(benchmark::State& state) {
  const auto animals = size_t(state.range(0));
  const bool shot = state.range(1) != 0;
  Runtime rt(headless());
  rt.start("level6gameplay");
  World& w = rt.world();
  auto walkers = w.find_components_of("l6movelion", false);
  if (walkers.empty()) {
    state.SkipWithError("no walking lion in level6gameplay");
    return;
  }
  SceneObject& first = walkers.front()->object();
  for (size_t i = animals; i < walkers.size(); ++i) walkers[i]->object().set_active(false);
  for (size_t i = walkers.size(); i < animals; ++i) {
    const float x = float(i % 20) * 2.0f, z = float(i / 20) * 2.0f;
    w.instantiate(first, first.position() + Vec3{x, 0, z}, first.rotation(), nullptr)
        ->set_active(true);
  }
  UiButton* fire = nullptr;
  if (SceneObject* o = w.find_path("Player/HUD/Fire")) fire = o->get_component<UiButton>();
  auto* gun = w.find_component<game::Gun>();
  if (shot && (!fire || !gun)) {
    state.SkipWithError("no fire button or rifle in level6gameplay");
    return;
  }
  rt.run_frames(30);
  int shots = 0;
  for (auto _ : state) {
    if (shot) {
      // At most 10 bullets in flight, the oldest retired first, and the rifle made ready again,
      // so every frame has a shot rather than one per bolt cycle.
      state.PauseTiming();
      auto bullets = w.find_components<game::Vz_Bullet>();
      for (size_t i = 0; i + 9 < bullets.size(); ++i) w.destroy(&bullets[i]->object());
      state.ResumeTiming();
      gun->timefire = -1e9f;
      gun->gunState = 0;
      gun->AmmoIn = 1;
      const float before = gun->timefire;
      fire->click();
      shots += gun->timefire != before;
    }
    rt.tick(1.0 / 60);
  }
  state.counters["shots_per_frame"] = double(shots) / double(state.iterations());
  state.counters["animals"] = double(w.find_components_of("l6movelion", false).size());
}
BENCHMARK(BM_MissionFrameWithAnimals)
    ->ArgsProduct({{1, 25, 100, 200, 400}, {0, 1}})
    ->ArgNames({"animals", "shot"})
    ->Unit(benchmark::kMicrosecond);

// A survival mission played without a shot until just before its clock ends (a lion crossing
// the line does not stop the spawning), when the most spawned lions are about.
void BM_SurvivalBusiestFrame(benchmark::State& state) {
  const std::string scene = "level" + std::to_string(state.range(0)) + "gameplay";
  Runtime rt(headless());
  rt.start(scene);
  World& w = rt.world();
  // Mission 9's director is its own; 10 to 12 share one. Each counts down in `tim`.
  const int* tim = nullptr;
  if (auto* d = w.find_component<game::SurvivalDirector>()) tim = &d->tim;
  if (auto* d = w.find_component<game::inslion9>()) tim = &d->tim;
  if (!tim) {
    state.SkipWithError("no survival director");
    return;
  }
  // Without its line of defence no crossing ends the attempt (mission 10 freezes on one), so the
  // gate spawns for the whole clock: the most lions the clock allows.
  if (SceneObject* line = w.find_path("DefenceLine")) line->set_active(false);
  for (int frame = 0; frame < 60 * 600 && w.active_scene() == scene && *tim > 1; ++frame)
    rt.tick(1.0 / 60);
  // The spawned lions walk as mission 6's walkers do, or run as mission 12's.
  state.counters["lions"] = double(w.find_components_of("l6movelion", false).size() +
                                   w.find_components_of("l12move", false).size());
  state.counters["game_s"] = w.time().scene();
  for (auto _ : state) rt.tick(1.0 / 60);
}
BENCHMARK(BM_SurvivalBusiestFrame)
    ->DenseRange(9, 12)
    ->ArgName("level")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veldt
