// Physics costs of the busiest frames: a bullet's trajectory prediction (2000 short rays) and a
// physics step with a herd of kinematic animals, triggers and bullets in flight.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/world/physics_world.h"
#include "engine/physics/world/ray_shapes.h"

namespace veldt::physics {
namespace {

// Sets the prediction's time step too: 1 / 790 s per step, in which a bullet at launch speed
// covers one unit, so 2000 steps reach about 2000 units, far past the field's edge.
constexpr float kMuzzleVelocity = 790;
constexpr int kPredictionSteps = 2000;
// Half sizes, so a box measures 1 × 1.6 × 2.4. The y value doubles as the height of a box's
// centre, which puts its underside at y = 0.
const Vec3 kAnimalHalfExtents{0.5f, 0.8f, 1.2f};

// Rolling terrain of 200 × 200 units in one-unit squares (20000 triangles).
MeshShape terrain() {
  MeshShape mesh;
  // Vertices per side, one more than the squares: 201 points bound 200 squares, with x and z
  // running from -100 to 100.
  const int n = 201;
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x)
      mesh.vertices.push_back(
          {x - 100.0f, 0.3f * std::sin(x * 0.1f) * std::cos(z * 0.13f), z - 100.0f});
  for (int z = 0; z + 1 < n; ++z)
    for (int x = 0; x + 1 < n; ++x) {
      std::uint32_t i = z * n + x;
      // Both triangles are wound so that their edge cross product points up. For the first square
      // the indices are (0, 201, 1) and (1, 201, 202), sharing the diagonal 1 to 201.
      mesh.indices.insert(mesh.indices.end(), {i, i + n, i + 1, i + 1, i + n, i + n + 1});
    }
  return mesh;
}

enum class Ground { Plane, Mesh };

// 200 animal-sized boxes, turned at random, standing on the ground across 200 × 200 units.
struct Savanna {
  explicit Savanna(Ground kind = Ground::Plane) {
    BodyDef ground;
    if (kind == Ground::Plane)
      ground.shape = PlaneShape{};
    else
      ground.shape = terrain();
    world.add_body(ground);
    // The fixed seed gives each benchmark built on this scene the same boxes, so their times and
    // hit counts can be compared.
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> coord(-100, 100), yaw(0, 360);
    for (int i = 0; i < 200; ++i) {
      float x = coord(rng), z = coord(rng), a = yaw(rng);
      BodyDef def;
      def.shape = BoxShape{kAnimalHalfExtents};
      def.pose = {{x, kAnimalHalfExtents.y, z}, Quat::angle_axis(a, Vec3::up())};
      // Kept for the plain loop, which tests the boxes without asking the world. The ground is
      // left out, so that loop has to test it separately.
      poses.push_back(def.pose);
      world.add_body(def);
    }
    // A running game has stepped: the broadphase has settled its static tree.
    for (int i = 0; i < 10; ++i) world.step(0.02f);
  }

  // A shot across the field with gravity: one-unit segments as the prediction casts them.
  std::vector<Ray> prediction_rays() const {
    Vec3 g = world.gravity();
    Vec3 p{-100, 1.2f, -100};
    // Aimed at the opposite corner, rising only 0.4 over about 283 units, so the shot stays low
    // among the boxes at first.
    Vec3 v = normalized(Vec3{200, 0.4f, 200}) * kMuzzleVelocity;
    float dt = 1 / kMuzzleVelocity;
    std::vector<Ray> rays;
    for (int i = 0; i < kPredictionSteps; ++i) {
      // Exact for constant gravity only while v is still the velocity at the start of the step, so
      // the position must be computed before v is advanced.
      Vec3 q = p + v * dt + g * (0.5f * dt * dt);
      v += g * dt;
      Ray ray;
      ray.origin = p;
      // Not normalised: its length is about one unit and drifts as gravity changes the speed,
      // while the ray's reach stays fixed at 1.
      ray.direction = q - p;
      ray.max_distance = 1;
      rays.push_back(ray);
      p = q;
    }
    return rays;
  }

  PhysicsWorld world;
  std::vector<Pose> poses;
};

void BM_PredictionRays_FastPath(benchmark::State& state) {
  Savanna savanna;
  std::vector<Ray> rays = savanna.prediction_rays();
  // Summed over all iterations and divided by their number at the end. The figure is hits for one
  // whole shot of 2000 rays, however many times the loop runs.
  size_t hits = 0;
  for (auto _ : state) {
    for (const Ray& ray : rays) hits += savanna.world.raycast_all(ray).size();
  }
  state.counters["hits_per_prediction"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PredictionRays_FastPath)->Unit(benchmark::kMicrosecond);

// The same with a terrain mesh for ground, which every ray tests.
void BM_PredictionRays_FastPathOverTerrainMesh(benchmark::State& state) {
  Savanna savanna(Ground::Mesh);
  std::vector<Ray> rays = savanna.prediction_rays();
  size_t hits = 0;
  for (auto _ : state) {
    for (const Ray& ray : rays) hits += savanna.world.raycast_all(ray).size();
  }
  state.counters["hits_per_prediction"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PredictionRays_FastPathOverTerrainMesh)->Unit(benchmark::kMicrosecond);

// Scene and rays match the plane-ground fast path; only the query differs, so the gap between the
// two times comes from the query alone.
void BM_PredictionRays_BulletStock(benchmark::State& state) {
  Savanna savanna;
  std::vector<Ray> rays = savanna.prediction_rays();
  size_t hits = 0;
  for (auto _ : state) {
    for (const Ray& ray : rays) hits += savanna.world.raycast_all_reference(ray).size();
  }
  state.counters["hits_per_prediction"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PredictionRays_BulletStock)->Unit(benchmark::kMicrosecond);

// No broadphase: every ray against every box with the same exact tests.
void BM_PredictionRays_PlainLoop(benchmark::State& state) {
  Savanna savanna;
  std::vector<Ray> rays = savanna.prediction_rays();
  // Inverted once outside the timed loop, so a ray pays for two rotations per box but not for the
  // inversion.
  std::vector<Quat> inverse;
  for (const Pose& pose : savanna.poses) inverse.push_back(pose.rotation.inverse());
  size_t hits = 0;
  std::vector<float> distances;
  for (auto _ : state) {
    for (const Ray& ray : rays) {
      // Clearing keeps the vector's capacity, so after the first few rays the loop no longer
      // allocates.
      distances.clear();
      Vec3 dir = normalized(ray.direction);
      if (auto hit = ray_plane(ray.origin, dir, ray.max_distance, Vec3::up(), 0))
        distances.push_back(hit->distance);
      for (size_t i = 0; i < savanna.poses.size(); ++i) {
        // Moves the ray into the box's own frame, where the box is axis-aligned and centred on the
        // origin. The offset is subtracted before the rotation is undone; the direction is only
        // rotated. Neither changes lengths, so the distances compare directly with the ground's.
        Vec3 origin = inverse[i] * (ray.origin - savanna.poses[i].position);
        if (auto hit = ray_box(origin, inverse[i] * dir, ray.max_distance, kAnimalHalfExtents))
          distances.push_back(hit->distance);
      }
      // Only the count is used afterwards, but ordering the hits by distance is part of the timed
      // work.
      std::sort(distances.begin(), distances.end());
      hits += distances.size();
    }
  }
  state.counters["hits_per_prediction"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PredictionRays_PlainLoop)->Unit(benchmark::kMicrosecond);

// 100 kinematic animals walking circles through 10 trigger zones, 20 static rocks, the ground,
// and 10 bullets each casting one all-hits ray of a step's flight (16 units) through the herd.
void BM_StepWithHerdAndBullets(benchmark::State& state) {
  PhysicsWorld world;
  BodyDef ground;
  ground.shape = PlaneShape{};
  world.add_body(ground);
  std::mt19937 rng(2);
  std::uniform_real_distribution<float> coord(-40, 40), unit(0, 1);
  for (int i = 0; i < 20; ++i) {
    float x = coord(rng), z = coord(rng);
    BodyDef rock;
    rock.shape = BoxShape{{1, 1, 1}};
    rock.pose.position = {x, 1, z};
    world.add_body(rock);
  }
  for (int i = 0; i < 10; ++i) {
    float x = coord(rng), z = coord(rng);
    BodyDef zone;
    zone.shape = BoxShape{{4, 2, 4}};
    zone.pose.position = {x, 2, z};
    zone.trigger = true;
    world.add_body(zone);
  }
  struct Walker {
    BodyId id;
    Vec3 centre;
    float radius, phase;
  };
  std::vector<Walker> herd;
  for (int i = 0; i < 100; ++i) {
    // Radii run from 2 to 8 units (a draw of 0.5 gives 5), and phases cover nearly a full turn, so
    // the animals are spread round their circles.
    float x = coord(rng), z = coord(rng), r = 2 + 6 * unit(rng), phase = 6.28f * unit(rng);
    BodyDef animal;
    animal.shape = BoxShape{kAnimalHalfExtents};
    animal.kind = BodyKind::Kinematic;
    animal.pose.position = {x, kAnimalHalfExtents.y, z};
    herd.push_back({world.add_body(animal), {x, kAnimalHalfExtents.y, z}, r, phase});
  }
  std::vector<Ray> shots;
  for (int i = 0; i < 10; ++i) {
    float x = coord(rng), z = coord(rng), a = 6.28f * unit(rng);
    Ray ray;
    ray.origin = {x, 1, z};
    // Falls 0.01 per unit, so over 16 units the ray drops from y = 1 to 0.84 and never reaches the
    // ground plane.
    ray.direction = {std::cos(a), -0.01f, std::sin(a)};
    ray.max_distance = 16;
    shots.push_back(ray);
  }

  const float dt = 0.02f;
  float t = 0;
  size_t hits = 0, enters = 0;
  for (auto _ : state) {
    // Carries on across iterations, so the herd keeps walking: at 0.5 rad/s a circle takes about
    // 12.6 s, or some 628 steps.
    t += dt;
    for (const Walker& w : herd) {
      float a = w.phase + t * 0.5f;
      Vec3 position = w.centre + Vec3{std::cos(a), 0, std::sin(a)} * w.radius;
      // The yaw of -a turns the box's long z side along the circle's tangent, (-sin a, 0, cos a),
      // so each animal faces the way it walks. The angle is in radians until here.
      world.set_pose(w.id, {position, Quat::angle_axis(-a * kRad2Deg, Vec3::up())});
    }
    // Runs after the whole herd has been moved and before the trigger and ray queries, so both see
    // this step's positions.
    world.step(dt);
    enters += world.trigger_enters().size();
    for (const Ray& shot : shots) hits += world.raycast_all(shot).size();
  }
  state.counters["ray_hits_per_step"] = double(hits) / double(state.iterations());
  state.counters["enters_per_step"] = double(enters) / double(state.iterations());
}
BENCHMARK(BM_StepWithHerdAndBullets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veldt::physics
