/*
 * Builds each collider's shape at world scale from its current fields. Sizes use the absolute
 * scale, so a mirrored object keeps positive extents, while the centre uses the signed scale and
 * mirrors with the object.
 */
#include "engine/physics/collider_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace veldt {

namespace {

Vec3 abs_scale(const SceneObject& o) {
  Vec3 s = o.lossy_scale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

}  // namespace

physics::Shape BoxCollider::shape() const {
  Vec3 s = abs_scale(object());
  Vec3 half = scale(size, s) * 0.5f;
  return physics::BoxShape{{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)},
                           scale(center, object().lossy_scale())};
}

physics::Shape SphereCollider::shape() const {
  Vec3 s = abs_scale(object());
  // The largest axis decides, as a sphere can't stretch: radius 0.5 at scale (1, 2, 3) gives 1.5.
  return physics::SphereShape{std::fabs(radius) * std::max({s.x, s.y, s.z}),
                              scale(center, object().lossy_scale())};
}

physics::Shape CapsuleCollider::shape() const {
  Vec3 s = abs_scale(object());
  float r = std::fabs(radius) * std::max(s.x, s.z);
  // Radius 0.5 and height 2 at scale (3, 1, 1) give radius 1.5, so the height rises to 3 to fit
  // both caps.
  return physics::CapsuleShape{r, std::max(std::fabs(height) * s.y, 2 * r),
                               scale(center, object().lossy_scale())};
}

physics::Shape PlaneCollider::shape() const {
  return physics::PlaneShape{Vec3::up(), center.y * object().lossy_scale().y};
}

}  // namespace veldt
