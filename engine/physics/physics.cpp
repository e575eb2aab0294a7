/*
 * Offers ray queries and gravity on a world, forwarding them to its Bullet backend; without one,
 * queries find nothing and setters do nothing. The ray queries first bring stale bodies up to
 * date, so they see where objects are now, then convert the physics world's hits into hits on
 * colliders.
 */
#include "engine/physics/physics.h"

#include "engine/core/world.h"
#include "engine/physics/bullet_physics.h"
#include "engine/physics/world/physics_world.h"

namespace veldt {

namespace {

physics::Ray make_ray(Vec3 origin, Vec3 direction, float max_distance, physics::LayerMask layers) {
  physics::Ray r;
  r.origin = origin;
  r.direction = direction;
  r.max_distance = max_distance;
  r.layers = layers;
  return r;
}

// The cast is unchecked: it relies on the user value of every body that can be hit being its
// Collider.
RaycastHit to_hit(const physics::BodyHit& h) {
  return {static_cast<Collider*>(h.user), h.point, h.normal, h.distance};
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(World& world, Vec3 origin, Vec3 direction,
                                           float max_distance, physics::LayerMask layers) {
  BulletPhysics* p = BulletPhysics::of(world);
  // A ray of no length is a miss, answered before any syncing is done.
  if (!p || max_distance <= 0) return std::nullopt;
  p->sync_if_stale(world);
  auto h = p->bodies().raycast(make_ray(origin, direction, max_distance, layers));
  if (!h) return std::nullopt;
  return to_hit(*h);
}

std::vector<RaycastHit> Physics::raycast_all(World& world, Vec3 origin, Vec3 direction,
                                             float max_distance, physics::LayerMask layers) {
  std::vector<RaycastHit> out;
  BulletPhysics* p = BulletPhysics::of(world);
  if (!p || max_distance <= 0) return out;
  p->sync_if_stale(world);
  auto hits = p->bodies().raycast_all(make_ray(origin, direction, max_distance, layers));
  out.reserve(hits.size());
  for (const auto& h : hits) out.push_back(to_hit(h));
  return out;
}

void Physics::raycast_path(World& world, std::span<const Vec3> points, float max_distance,
                           physics::LayerMask layers,
                           const std::function<bool(size_t, const RaycastHit&)>& visit) {
  BulletPhysics* p = BulletPhysics::of(world);
  // It takes two points to make a segment, so a shorter path never calls the visitor.
  if (!p || max_distance <= 0 || points.size() < 2) return;
  p->sync_if_stale(world);
  p->bodies().raycast_path(points, max_distance, layers, [&](size_t i, const physics::BodyHit& h) {
    // The visitor's answer is handed back to the physics world's path query, along with the index
    // it supplied.
    return visit(i, to_hit(h));
  });
}

// A world without Bullet physics reads the same as one with zero gravity.
Vec3 Physics::gravity(const World& world) {
  BulletPhysics* p = BulletPhysics::of(world);
  return p ? p->bodies().gravity() : Vec3{};
}

void Physics::set_gravity(World& world, Vec3 gravity) {
  if (BulletPhysics* p = BulletPhysics::of(world)) p->bodies().set_gravity(gravity);
}

// Unlike the queries' sync_if_stale(), this pushes every time, so it suits an object moved after a
// query in the same frame phase.
void Physics::sync_transforms(World& world) {
  if (BulletPhysics* p = BulletPhysics::of(world)) p->sync_transforms();
}

}  // namespace veldt
