#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "engine/physics/world/physics_world.h"
#include "engine/physics/world/ray_shapes.h"

namespace veldt::physics {
namespace {

// Tags that the hits carry back, as the engine's colliders would.
int kNear = 1, kFar = 2, kGround = 3, kTerrain = 4;

BodyDef box_at(Vec3 position, void* user, Vec3 half_extents = {0.5f, 0.5f, 0.5f}) {
  BodyDef def;
  def.shape = BoxShape{half_extents};
  def.pose.position = position;
  def.user = user;
  return def;
}

Ray ray_along_z(float max_distance = 100) {
  Ray ray;
  ray.origin = {0, 0, 0};
  ray.direction = {0, 0, 1};
  ray.max_distance = max_distance;
  return ray;
}

TEST(Raycast, TwoBoxesOnOneLineComeNearestFirst) {
  PhysicsWorld world;
  // Added far first, so the order cannot come from insertion.
  world.add_body(box_at({0, 0, 20}, &kFar));
  world.add_body(box_at({0, 0, 10}, &kNear));

  std::vector<BodyHit> hits = world.raycast_all(ray_along_z());
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].user, &kNear);
  EXPECT_FLOAT_EQ(hits[0].distance, 9.5f);
  EXPECT_FLOAT_EQ(hits[0].point.z, 9.5f);
  EXPECT_EQ(hits[0].normal, (Vec3{0, 0, -1}));
  EXPECT_EQ(hits[1].user, &kFar);
  EXPECT_FLOAT_EQ(hits[1].distance, 19.5f);

  std::optional<BodyHit> first = world.raycast(ray_along_z());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->user, &kNear);

  // Too short to reach the far box.
  EXPECT_EQ(world.raycast_all(ray_along_z(15)).size(), 1u);
}

TEST(Raycast, MeshGivesOneHitPerBodyAtItsNearFace) {
  // A closed box of triangles: the ray crosses its front and back faces.
  MeshShape cube;
  for (int i = 0; i < 8; ++i)
    cube.vertices.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
  cube.indices = {0, 1, 3, 0, 3, 2, 4, 7, 5, 4, 6, 7, 0, 4, 5, 0, 5, 1,
                  2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  PhysicsWorld world;
  BodyDef def;
  def.shape = cube;
  def.pose.position = {0, 0, 10};
  def.user = &kTerrain;
  world.add_body(def);

  for (auto query : {&PhysicsWorld::raycast_all, &PhysicsWorld::raycast_all_reference}) {
    std::vector<BodyHit> hits = (world.*query)(ray_along_z());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].user, &kTerrain);
    EXPECT_NEAR(hits[0].distance, 9, 1e-4);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-5);
  }
  // From inside, the far face is hit, its normal facing the ray.
  Ray inside = ray_along_z();
  inside.origin = {0, 0, 10};
  std::vector<BodyHit> hits = world.raycast_all(inside);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 1, 1e-4);
  EXPECT_NEAR(hits[0].normal.z, -1, 1e-5);
}

TEST(Raycast, FiltersByLayerMaskTriggerFlagAndEnabledFlag) {
  PhysicsWorld world;
  BodyDef on_layer_31 = box_at({0, 0, 10}, &kNear);
  on_layer_31.layer = 31;
  world.add_body(on_layer_31);
  BodyDef trigger = box_at({0, 0, 20}, &kFar);
  trigger.trigger = true;
  world.add_body(trigger);
  BodyId ground = world.add_body(box_at({0, 0, 30}, &kGround));

  struct Case {
    const char* what;
    LayerMask layers;
    bool hit_triggers;
    std::vector<void*> expected;
  };
  const std::vector<Case> cases = {
      {"all layers", kAllLayers, true, {&kNear, &kFar, &kGround}},
      {"layer 31 only", layer_bit(31), true, {&kNear}},
      {"all but layer 31", ~layer_bit(31), true, {&kFar, &kGround}},
      {"no triggers", kAllLayers, false, {&kNear, &kGround}},
      {"no layer", 0, true, {}},
  };
  for (const Case& c : cases) {
    Ray ray = ray_along_z();
    ray.layers = c.layers;
    ray.hit_triggers = c.hit_triggers;
    std::vector<void*> got;
    for (const BodyHit& hit : world.raycast_all(ray)) got.push_back(hit.user);
    EXPECT_EQ(got, c.expected) << c.what;
    std::vector<void*> reference;
    for (const BodyHit& hit : world.raycast_all_reference(ray)) reference.push_back(hit.user);
    EXPECT_EQ(reference, c.expected) << c.what << " (reference)";
  }

  world.set_enabled(ground, false);
  EXPECT_EQ(world.raycast_all(ray_along_z()).size(), 2u);
  world.set_enabled(ground, true);
  EXPECT_EQ(world.raycast_all(ray_along_z()).size(), 3u);
}

TEST(Raycast, RayStartingInsideASolidDoesNotHitIt) {
  // Decided as Bullet does: the solid a ray starts in is not reported, the ones ahead are.
  PhysicsWorld world;
  world.add_body(box_at({0, 0, 0}, &kNear, {2, 2, 2}));
  BodyDef sphere;
  sphere.shape = SphereShape{3};
  sphere.user = &kFar;
  world.add_body(sphere);
  world.add_body(box_at({0, 0, 10}, &kGround));

  for (auto query : {&PhysicsWorld::raycast_all, &PhysicsWorld::raycast_all_reference}) {
    std::vector<BodyHit> hits = (world.*query)(ray_along_z());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].user, &kGround);
  }
}

TEST(Raycast, TeleportedBodyIsHitInTheSameFrame) {
  PhysicsWorld world;
  BodyId box = world.add_body(box_at({50, 0, 10}, &kNear));
  BodyDef kinematic = box_at({-50, 0, 20}, &kFar);
  kinematic.kind = BodyKind::Kinematic;
  BodyId lion = world.add_body(kinematic);
  world.step(0.02f);
  EXPECT_TRUE(world.raycast_all(ray_along_z()).empty());

  world.set_pose(box, {{0, 0, 10}, {}});
  world.set_pose(lion, {{0, 0, 20}, {}});
  EXPECT_EQ(world.raycast_all(ray_along_z()).size(), 2u);
}

TEST(Raycast, RotatedAndOffsetShapesAreHitWhereTheyAre) {
  PhysicsWorld world;
  BodyDef def;
  // A long box centred 5 units along the body's local X; the body, at z = 20, is turned 90°
  // about Y, so the box lies along world Z from z = 13 to z = 17.
  def.shape = BoxShape{{2, 0.5f, 0.5f}, {5, 0, 0}};
  def.pose = {{0, 0, 20}, Quat::angle_axis(90, Vec3::up())};
  def.user = &kNear;
  BodyId id = world.add_body(def);

  std::optional<BodyHit> hit = world.raycast(ray_along_z());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 13, 1e-4);
  EXPECT_NEAR(hit->normal.z, -1, 1e-5);
  // The pose reads back as given, not as the shape's centre.
  EXPECT_NEAR(world.pose(id).position.z, 20, 1e-5);
}

// Bullet's convex cast decides within 0.01 of a surface (ours is exact), so rays that pass that
// close to a shape, or start that close, are left out of the comparison.
constexpr float kBulletTolerance = 0.011f;

enum class Verdict { Hit, Miss, Grazing };

Verdict classify(const BodyDef& def, const Ray& ray) {
  Vec3 o = def.pose.rotation.inverse() * (ray.origin - def.pose.position);
  Vec3 d = def.pose.rotation.inverse() * normalized(ray.direction);
  auto hits = [&](float grow) -> bool {
    if (auto* box = std::get_if<BoxShape>(&def.shape))
      return ray_box(o, d, ray.max_distance, box->half_extents + Vec3::one() * grow).has_value();
    if (auto* sphere = std::get_if<SphereShape>(&def.shape))
      return ray_sphere(o, d, ray.max_distance, sphere->radius + grow).has_value();
    auto* capsule = std::get_if<CapsuleShape>(&def.shape);
    return ray_capsule(o, d, ray.max_distance, capsule->radius + grow,
                       capsule->height / 2 - capsule->radius)
        .has_value();
  };
  bool inner = hits(-kBulletTolerance), outer = hits(kBulletTolerance);
  // An origin within the band counts as inside the grown shape and outside the shrunk one.
  if (inner != outer) return Verdict::Grazing;
  return inner ? Verdict::Hit : Verdict::Miss;
}

TEST(Raycast, FastPathFindsWhatBulletsOwnRayTestFinds) {
  PhysicsWorld world;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-20, 20), size(0.3f, 2), angle(0, 360);
  BodyDef ground;
  ground.shape = PlaneShape{};
  world.add_body(ground);
  std::vector<BodyDef> solids;
  std::map<std::uint32_t, BodyDef> def_of;
  for (int i = 0; i < 60; ++i) {
    BodyDef def;
    switch (i % 3) {
      case 0:
        def.shape = BoxShape{{size(rng), size(rng), size(rng)}};
        break;
      case 1:
        def.shape = SphereShape{size(rng)};
        break;
      default:
        def.shape = CapsuleShape{size(rng) * 0.5f, 3};
        break;
    }
    float x = coord(rng), y = coord(rng) * 0.2f + 3, z = coord(rng);
    float a = angle(rng);
    def.pose = {{x, y, z}, Quat::angle_axis(a, Vec3{1, 2, 3})};
    solids.push_back(def);
    def_of[world.add_body(def).slot] = def;
  }
  int compared = 0, hits_seen = 0;
  for (int i = 0; i < 3000; ++i) {
    float ox = coord(rng), oy = coord(rng) * 0.2f + 3, oz = coord(rng);
    float dx = coord(rng), dy = coord(rng) * 0.3f, dz = coord(rng);
    Ray ray;
    ray.origin = {ox, oy, oz};
    ray.direction = {dx, dy, dz};
    ray.max_distance = 30;
    bool grazing = false;
    for (const BodyDef& def : solids) grazing |= classify(def, ray) == Verdict::Grazing;
    if (grazing) continue;
    ++compared;
    std::vector<BodyHit> fast = world.raycast_all(ray);
    std::vector<BodyHit> reference = world.raycast_all_reference(ray);
    auto find = [](const std::vector<BodyHit>& hits, BodyId body) {
      return std::find_if(hits.begin(), hits.end(),
                          [&](const BodyHit& h) { return h.body == body; });
    };
    for (const BodyHit& hit : fast)
      EXPECT_NE(find(reference, hit.body), reference.end()) << "ray " << i;
    for (const BodyHit& theirs : reference) {
      auto ours = find(fast, theirs.body);
      if (ours == fast.end()) {
        // Bullet's convex cast now and then settles on a degenerate simplex and reports a hit
        // on a box the ray clearly misses; that is the only disagreement allowed.
        EXPECT_EQ(classify(def_of.at(theirs.body.slot), ray), Verdict::Miss) << "ray " << i;
        continue;
      }
      // Bullet's hit lies within 0.01 of the surface: along the ray, that is 0.01 / cos.
      float incidence = std::fabs(dot(ours->normal, normalized(ray.direction)));
      EXPECT_NEAR(ours->distance, theirs.distance, kBulletTolerance / incidence + 1e-3)
          << "ray " << i;
    }
    std::optional<BodyHit> first = world.raycast(ray);
    ASSERT_EQ(first.has_value(), !fast.empty());
    if (first) {
      EXPECT_EQ(first->body, fast[0].body);
    }
    hits_seen += int(fast.size());
  }
  EXPECT_GT(compared, 2500);
  EXPECT_GT(hits_seen, 400);  // the rays do meet the shapes
}

// A path of short rays through a crowd of shapes finds, ray by ray, exactly what raycast_all
// finds, and stops where the visitor says.
TEST(Raycast, APathOfRaysFindsWhatEachRayFinds) {
  PhysicsWorld world;
  BodyDef ground;
  ground.shape = PlaneShape{};
  world.add_body(ground);
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> coord(-10, 10), size(0.3f, 1.5f);
  for (int i = 0; i < 80; ++i) {
    BodyDef def = box_at({coord(rng), coord(rng) * 0.1f + 1, coord(rng)}, &kNear,
                         {size(rng), size(rng), size(rng)});
    if (i % 2) def.shape = SphereShape{size(rng)};
    world.add_body(def);
  }
  std::vector<Vec3> points{{-10, 1.5f, -10}};
  Vec3 v{0.7f, 0.02f, 0.7f};
  for (int i = 0; i < 100; ++i) {
    points.push_back(points.back() + v);
    v.y -= 0.002f;
  }
  std::vector<std::pair<size_t, BodyHit>> each, path;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Ray r;
    r.origin = points[i];
    r.direction = points[i + 1] - points[i];
    r.max_distance = 1;
    for (const BodyHit& h : world.raycast_all(r)) each.push_back({i, h});
  }
  world.raycast_path(points, 1, kAllLayers, [&](size_t i, const BodyHit& h) {
    path.push_back({i, h});
    return true;
  });
  ASSERT_GT(each.size(), 5u);
  ASSERT_EQ(path.size(), each.size());
  for (size_t k = 0; k < each.size(); ++k) {
    EXPECT_EQ(path[k].first, each[k].first);
    EXPECT_EQ(path[k].second.body, each[k].second.body);
    EXPECT_EQ(path[k].second.distance, each[k].second.distance);
    EXPECT_EQ(path[k].second.point, each[k].second.point);
  }
  size_t visited = 0;
  world.raycast_path(points, 1, kAllLayers, [&](size_t, const BodyHit&) { return ++visited < 3; });
  EXPECT_EQ(visited, 3u);
}

}  // namespace
}  // namespace veldt::physics
