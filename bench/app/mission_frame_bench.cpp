// Whole headless mission frames: mission 6 with N walking lions (with and without a shot each
// frame, up to 10 bullets in flight, or piled on the still player), and the busiest frames of the
// survival missions 9 to 12. Only live frames are timed (bench/app/live_frames.h): a mission
// that ends is played again, untimed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "app/runtime.h"
#include "bench/app/live_frames.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "game/missions/common/l6movelion.h"
#include "game/missions/common/survival_director.h"
#include "game/missions/late/inslion9.h"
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
// and copies of the first walker, side by side, make up the rest. Piled, every lion walks to the
// still player instead, from a ring around him, and stands pressed against him (its nose a
// hand's breadth inside his capsule, as mission 12's lions stand at the spot in front of him):
// a lion walking on into his middle would shove him off his place and onto the lions' backs.
bool start_mission6(Runtime& rt, size_t animals, bool pile, benchmark::State& state) {
  // From a lion's middle to the player's: half a lion's length and a capsule's radius, less 0.1.
  constexpr float kPressed = 1.2f + 0.4f - 0.1f;
  rt.start("level6gameplay");
  World& w = rt.world();
  auto walkers = w.find_components_of("l6movelion", false);
  SceneObject* player = w.find_path("Player");
  if (walkers.empty() || !player) {
    state.SkipWithError("no walking lion or player in level6gameplay");
    return false;
  }
  SceneObject& first = walkers.front()->object();
  for (size_t i = animals; i < walkers.size(); ++i) walkers[i]->object().set_active(false);
  for (size_t i = walkers.size(); i < animals; ++i) {
    const float x = float(i % 20) * 2.0f, z = float(i / 20) * 2.0f;
    w.instantiate(first, first.position() + Vec3{x, 0, z}, first.rotation(), nullptr)
        ->set_active(true);
  }
  if (pile) {
    size_t i = 0;
    for (auto* c : w.find_components_of("l6movelion", false)) {
      auto* lion = static_cast<game::l6movelion*>(c);
      const float angle = float(i) * 2.4f, radius = 1.0f + 0.8f * float(i % 5);
      const Vec3 way{std::cos(angle), 0, std::sin(angle)};
      Vec3 at = player->position() + way * (kPressed + radius);
      at.y = lion->object().position().y;
      lion->object().set_position(at);
      SceneObject* spot = w.create_object("PileSpot");
      Vec3 stand = player->position() + way * kPressed;
      stand.y = at.y;
      spot->set_position(stand);
      lion->goal = spot;
      ++i;
    }
  }
  rt.run_frames(30);
  return true;
}

void BM_MissionFrameWithAnimals(benchmark::State& state) {
  const auto animals = size_t(state.range(0));
  const bool shot = state.range(1) != 0, pile = state.range(2) != 0;
  Runtime rt(headless());
  World& w = rt.world();
  bench::LiveFrames frames(w, 6);
  UiButton* fire = nullptr;
  game::Gun* gun = nullptr;
  auto start = [&] {
    if (!start_mission6(rt, animals, pile, state)) return false;
    if (SceneObject* o = w.find_path("Player/HUD/Fire")) fire = o->get_component<UiButton>();
    gun = w.find_component<game::Gun>();
    if (shot && (!fire || !gun)) {
      state.SkipWithError("no fire button or rifle in level6gameplay");
      return false;
    }
    return frames.live() || (state.SkipWithError("mission 6 is over at its start"), false);
  };
  if (!start()) return;
  int shots = 0;
  for (auto _ : state) {
    if (!frames.live() && !start()) return;
    if (shot) {
      // At most 10 bullets in flight, the oldest retired first, and the rifle made ready again,
      // so every frame has a shot rather than one per bolt cycle.
      auto bullets = w.find_components<game::Vz_Bullet>();
      for (size_t i = 0; i + 9 < bullets.size(); ++i) w.destroy(&bullets[i]->object());
      gun->timefire = -1e9f;
      gun->gunState = 0;
      gun->AmmoIn = 1;
    }
    const float before = shot ? gun->timefire : 0;
    if (!frames.time(state, [&] {
          if (shot) fire->click();
          rt.tick(1.0 / 60);
        }))
      return;
    shots += shot && gun->timefire != before;
  }
  frames.report(state);
  state.counters["shots_per_frame"] = double(shots) / double(state.iterations());
  state.counters["animals"] = double(w.find_components_of("l6movelion", false).size());
}
BENCHMARK(BM_MissionFrameWithAnimals)
    ->ArgsProduct({{1, 25, 100, 200, 400, 1000}, {0, 1}, {0}})
    ->Args({100, 0, 1})
    ->ArgNames({"animals", "shot", "pile"})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// A survival mission played without a shot into the last seconds of its clock (a lion crossing
// the line does not stop the spawning), when the most spawned lions are about; each time the
// clock runs out the mission is played again to there, untimed.
void BM_SurvivalBusiestFrame(benchmark::State& state) {
  constexpr int kLastSeconds = 5;
  const int mission = int(state.range(0));
  const std::string scene = "level" + std::to_string(mission) + "gameplay";
  Runtime rt(headless());
  World& w = rt.world();
  bench::LiveFrames frames(w, mission);
  const int* tim = nullptr;
  auto start = [&] {
    rt.start(scene);
    // Mission 9's director is its own; 10 to 12 share one. Each counts down in `tim`.
    tim = nullptr;
    if (auto* d = w.find_component<game::SurvivalDirector>()) tim = &d->tim;
    if (auto* d = w.find_component<game::inslion9>()) tim = &d->tim;
    if (!tim) {
      state.SkipWithError("no survival director");
      return false;
    }
    // Without its line of defence no crossing ends the attempt (mission 10 freezes on one), so
    // the gate spawns for the whole clock: the most lions the clock allows.
    if (SceneObject* line = w.find_path("DefenceLine")) line->set_active(false);
    for (int frame = 0; frame < 60 * 600 && frames.live() && *tim > kLastSeconds; ++frame)
      rt.tick(1.0 / 60);
    if (frames.live() && *tim <= kLastSeconds) return true;
    state.SkipWithError("the mission ended before the last seconds of its clock");
    return false;
  };
  if (!start()) return;
  double lions = 0;
  for (auto _ : state) {
    if ((!frames.live() || *tim <= 0 || w.active_scene() != scene) && !start()) return;
    // The spawned lions walk as mission 6's walkers do, or run as mission 12's.
    lions += double(w.find_components_of("l6movelion", false).size() +
                    w.find_components_of("l12move", false).size());
    if (!frames.time(state, [&] { rt.tick(1.0 / 60); })) return;
  }
  frames.report(state);
  state.counters["lions"] = lions / double(state.iterations());
}
BENCHMARK(BM_SurvivalBusiestFrame)
    ->DenseRange(9, 12)
    ->ArgName("level")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

}  // namespace
}  // namespace veldt
