#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "engine/scene/scene_library.h"

namespace veldt {
namespace {

class Spinner : public Component {
  VELDT_COMPONENT(Spinner)
 public:
  float angle = 0;
  int calls = 0;
  static void describe(Describe<Spinner>& d) {
    d.schedules({"Ping", "Loop"})
        .field("angle", &Spinner::angle)
        .method("Ping", &Spinner::Ping)
        .method("Loop", &Spinner::Loop);
  }
  void update() override { angle += 90 * world().time().delta_time(); }
  void Ping() { ++calls; }
  // The mission scripts' every-frame loop: a call that schedules itself again after 0 s.
  void Loop() {
    ++calls;
    invoke("Loop", 0);
  }
};

void register_once() {
  if (!Registry::global().find("Spinner")) Registry::global().add<Spinner>();
}

// One frame with 10,000 scripts that update.
void BM_FrameWith10000Scripts(benchmark::State& state) {
  register_once();
  World world;
  for (int i = 0; i < 10000; ++i) world.create_object("s")->add_component<Spinner>();
  world.tick(1.0 / 60);
  for (auto _ : state) world.tick(1.0 / 60);
}
BENCHMARK(BM_FrameWith10000Scripts)->Unit(benchmark::kMicrosecond);

// 100 started scripts in `world`, holding `waiting` delayed calls between them an hour away.
std::vector<Spinner*> hundred_spinners(World& world, int64_t waiting) {
  register_once();
  std::vector<Spinner*> spinners;
  for (int i = 0; i < 100; ++i)
    spinners.push_back(world.create_object("s")->add_component<Spinner>());
  world.tick(1.0 / 60);
  for (int64_t i = 0; i < waiting; ++i) spinners[i % 100]->invoke("Ping", 3600);
  return spinners;
}

// Scheduling and firing 10,000 delayed calls.
void BM_TenThousandDelayedCalls(benchmark::State& state) {
  World world;
  std::vector<Spinner*> spinners = hundred_spinners(world, 0);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) spinners[i % 100]->invoke("Ping", 0);
    world.tick(1.0 / 60);
  }
}
BENCHMARK(BM_TenThousandDelayedCalls)->Unit(benchmark::kMicrosecond);

// One frame while N delayed calls wait (an hour away) and one is due each frame: the frame
// should cost what is due, not what waits.
void BM_FrameWithPendingDelayedCalls(benchmark::State& state) {
  World world;
  std::vector<Spinner*> spinners = hundred_spinners(world, state.range(0));
  for (auto _ : state) {
    spinners[0]->invoke("Ping", 0);
    world.tick(1.0 / 60);
  }
}
BENCHMARK(BM_FrameWithPendingDelayedCalls)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// One frame of 100 scripts that run a 0 s loop, each also holding N / 100 calls that wait (an
// hour away): the loops should cost neither the waiting calls nor their own rescheduling.
void BM_FrameWithSelfReschedulingCalls(benchmark::State& state) {
  World world;
  for (Spinner* s : hundred_spinners(world, state.range(0))) s->invoke("Loop", 0);
  for (auto _ : state) world.tick(1.0 / 60);
}
BENCHMARK(BM_FrameWithSelfReschedulingCalls)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// Loading a scene file of 1,000 objects.
void BM_Load1000ObjectScene(benchmark::State& state) {
  register_once();
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / "veldt-bench-scene";
  fs::create_directories(root / "scenes");
  {
    std::ofstream f(root / "scenes" / "big.json");
    f << "{\"objects\": [";
    for (int i = 0; i < 1000; ++i)
      f << (i ? "," : "") << "{\"name\": \"o" << i << "\", \"position\": [" << i
        << ", 0, 1], \"components\": [{\"type\": \"Spinner\", \"angle\": " << i << "}]}";
    f << "]}";
  }
  Resources res;
  res.add_root(root);
  SceneLibrary lib(res);
  for (auto _ : state) {
    World world;
    world.set_scene_source(&lib);
    world.load_scene("big");
    world.tick(0);
    benchmark::DoNotOptimize(world.roots().size());
  }
  fs::remove_all(root);
}
BENCHMARK(BM_Load1000ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldt
