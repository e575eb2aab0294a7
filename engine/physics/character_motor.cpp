#include "engine/physics/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/bullet_physics.h"
#include "engine/physics/world/physics_world.h"

namespace veldt {

physics::Shape CharacterMotor::shape() const {
  Vec3 s = object().lossy_scale();
  float r = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.z));
  return physics::CapsuleShape{r, std::max(std::fabs(height * s.y), 2 * r), scale(center, s)};
}

Vec3 CharacterMotor::velocity() const {
  BulletPhysics* p = BulletPhysics::of(world());
  return p && body().valid() ? p->bodies().velocity(body()) : Vec3{};
}

bool CharacterMotor::grounded() const {
  BulletPhysics* p = BulletPhysics::of(world());
  return p && body().valid() && p->bodies().is_grounded(body());
}

}  // namespace veldt
