// One bullet's start in a scene of 200 colliders: the first hit ray and the trajectory
// prediction (2000 one-unit rays, nothing in the way), against a plain loop of the same rays.

#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/physics/bullet_physics.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world/physics_world.h"
#include "game/shooting/vz_bullet.h"

namespace veldt::game {
void register_shooting_types(Registry&);
}

namespace veldt::game {
namespace {

struct Scene {
  BulletPhysics physics;
  World world;
  SceneObject* bullet = nullptr;

  Scene() {
    static bool registered = false;
    if (!registered) {
      register_engine_types(Registry::global());
      register_shooting_types(Registry::global());
      registered = true;
    }
    world.set_physics(&physics);
    world.create_object("Ground")->add_component<PlaneCollider>();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-100, 100), z(-100, 100);
    for (int i = 0; i < 200; ++i) {
      SceneObject* o = world.create_object("Tree");
      o->set_position({x(rng), 1, z(rng)});
      if (std::abs(o->position().x) < 3) o->set_position(o->position() + Vec3{6, 0, 0});
      o->add_component<BoxCollider>()->size = {1, 2, 1};
    }
    SceneObject* templates = world.create_object("Templates");
    templates->set_active(false);
    bullet = world.create_object("Bullet", templates);
    bullet->add_component<Rigidbody>();
    bullet->add_component<Vz_Bullet>();
    world.tick(1.0 / 60);
  }
};

void BM_BulletStartWithPrediction(benchmark::State& state) {
  Scene s;
  // Up the open lane x = 0, slightly upward: the prediction finds nothing and runs every step.
  Quat aim = Quat::look_rotation({0, 0.02f, 1});
  for (auto _ : state) {
    SceneObject* b = s.world.instantiate(*s.bullet, {0, 1.5f, -100}, aim);
    b->set_active(true);
    s.world.tick(1.0 / 60);  // the bullet starts: first ray, then the prediction
    s.world.destroy(b);
    state.PauseTiming();
    s.world.tick(1.0 / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BulletStartWithPrediction)->Unit(benchmark::kMicrosecond);

// The same world's frame without a bullet, to subtract.
void BM_EmptyFrame(benchmark::State& state) {
  Scene s;
  for (auto _ : state) s.world.tick(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// The prediction's 2000 one-unit steps of a falling shot, each handed to `cast` as a segment;
// returns the hits counted.
template <class Cast>
size_t fly_prediction(Vec3 g, Cast cast) {
  Vec3 p{0, 1.5f, -100}, v = normalized(Vec3{0, 0.02f, 1}) * 790;
  float dt = 1.0f / 790;
  size_t hits = 0;
  for (int i = 0; i < 2000; ++i) {
    Vec3 q = p + v * dt + g * (0.5f * dt * dt);
    v += g * dt;
    hits += cast(p, q - p);
    p = q;
  }
  return hits;
}

// The prediction's 2000 rays as a plain loop through the scripts' query API.
void BM_PlainLoopOfPredictionRays(benchmark::State& state) {
  Scene s;
  Vec3 g = Physics::gravity(s.world);
  for (auto _ : state)
    benchmark::DoNotOptimize(fly_prediction(g, [&](Vec3 from, Vec3 dir) {
      return Physics::raycast_all(s.world, from, dir, 1).size();
    }));
}
BENCHMARK(BM_PlainLoopOfPredictionRays)->Unit(benchmark::kMicrosecond);

// The same rays as one path query through the scripts' API, as the bullet's prediction asks.
void BM_PathOfPredictionRays(benchmark::State& state) {
  Scene s;
  Vec3 g = Physics::gravity(s.world);
  for (auto _ : state) {
    std::vector<Vec3> points;
    points.reserve(2001);  // as the bullet does
    fly_prediction(g, [&](Vec3 from, Vec3 dir) {
      if (points.empty()) points.push_back(from);
      points.push_back(from + dir);
      return 0;
    });
    size_t hits = 0;
    Physics::raycast_path(s.world, points, 1, Physics::kAllLayers, [&](size_t, const RaycastHit&) {
      ++hits;
      return true;
    });
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_PathOfPredictionRays)->Unit(benchmark::kMicrosecond);

// The same rays straight on the physics world, without the scene glue, by `query`.
void fly_on_the_physics_world(
    benchmark::State& state,
    std::vector<physics::BodyHit> (physics::PhysicsWorld::*query)(const physics::Ray&) const) {
  Scene s;
  const physics::PhysicsWorld& bodies = s.physics.bodies();
  for (auto _ : state)
    benchmark::DoNotOptimize(fly_prediction(bodies.gravity(), [&](Vec3 from, Vec3 dir) {
      physics::Ray r;
      r.origin = from;
      r.direction = dir;
      r.max_distance = 1;
      return (bodies.*query)(r).size();
    }));
}

// Bullet's stock rayTest, the yardstick.
void BM_StockRayTestOfPredictionRays(benchmark::State& state) {
  fly_on_the_physics_world(state, &physics::PhysicsWorld::raycast_all_reference);
}
BENCHMARK(BM_StockRayTestOfPredictionRays)->Unit(benchmark::kMicrosecond);

// The fast path, one ray at a time.
void BM_PlainLoopOnThePhysicsWorld(benchmark::State& state) {
  fly_on_the_physics_world(state, &physics::PhysicsWorld::raycast_all);
}
BENCHMARK(BM_PlainLoopOnThePhysicsWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veldt::game
