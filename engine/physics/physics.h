#pragma once
// Scene queries for scripts: rays against the colliders of the world's physics, by layer mask
// and length, and the world's gravity. Without Bullet physics in the world nothing is hit.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/world/physics_types.h"

namespace veldt {

class Collider;
class World;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;  // faces the ray's origin
  float distance = 0;
};

struct Physics {
  // Layers 0..31 from SceneObject::layer.
  static constexpr physics::LayerMask kAllLayers = physics::kAllLayers;
  static constexpr physics::LayerMask all_but(std::initializer_list<int> layers) {
    physics::LayerMask m = kAllLayers;
    for (int l : layers) m &= ~physics::layer_bit(l);
    return m;
  }

  // The nearest hit along `direction` (need not be unit length) within `max_distance`.
  static std::optional<RaycastHit> raycast(World& world, Vec3 origin, Vec3 direction,
                                           float max_distance = physics::kMaxRayDistance,
                                           physics::LayerMask layers = kAllLayers);
  // Every collider crossed, one hit each, nearest first.
  static std::vector<RaycastHit> raycast_all(World& world, Vec3 origin, Vec3 direction,
                                             float max_distance = physics::kMaxRayDistance,
                                             physics::LayerMask layers = kAllLayers);
  // raycast_all along a path of points (segment i runs from points[i] towards points[i + 1],
  // `max_distance` long), the hits handed to `visit` with the segment's index until it returns
  // false. A trajectory's short segments cost much less this way than one raycast_all each.
  static void raycast_path(World& world, std::span<const Vec3> points, float max_distance,
                           physics::LayerMask layers,
                           const std::function<bool(size_t, const RaycastHit&)>& visit);
  static Vec3 gravity(const World& world);
  static void set_gravity(World& world, Vec3 gravity);
  // Pushes every object's pose to its collider now.
  static void sync_transforms(World& world);
};

}  // namespace veldt
