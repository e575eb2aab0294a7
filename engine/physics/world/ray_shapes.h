#pragma once
// Exact ray tests against the primitive shapes, in the shape's own frame (centred on it, its
// axes as the frame's axes). `dir` is unit length; a hit counts when 0 < distance < max_distance.
// As with Bullet's own tests, a ray that starts inside a box, sphere or capsule does not hit it,
// and a plane is hit from either side with the normal facing the ray's origin.

#include <optional>

#include "engine/core/math.h"

namespace veldt::physics {

struct ShapeHit {
  float distance = 0;
  Vec3 normal;
};

std::optional<ShapeHit> ray_box(Vec3 origin, Vec3 dir, float max_distance, Vec3 half_extents);
std::optional<ShapeHit> ray_sphere(Vec3 origin, Vec3 dir, float max_distance, float radius);
// A capsule along Y: the segment from -half_segment to +half_segment, swept by `radius`.
std::optional<ShapeHit> ray_capsule(Vec3 origin, Vec3 dir, float max_distance, float radius,
                                    float half_segment);
std::optional<ShapeHit> ray_plane(Vec3 origin, Vec3 dir, float max_distance, Vec3 normal,
                                  float offset);

}  // namespace veldt::physics
