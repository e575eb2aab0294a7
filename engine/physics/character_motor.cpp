/*
 * Derives the motor's capsule and its displacement per step, and reads velocity and ground contact
 * from its body, answering zero and false while there is no valid body.
 */
#include "engine/physics/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/body_registry.h"
#include "engine/physics/world/physics_world.h"

namespace veldt {

physics::Shape CharacterMotor::shape() const {
  Vec3 s = object().lossy_scale();
  float r = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.z));
  // Height can't drop below the two caps: radius 0.4 with height 0.5 at scale 1 becomes 0.8.
  return physics::CapsuleShape{r, std::max(std::fabs(height * s.y), 2 * r), scale(center, s)};
}

Vec3 CharacterMotor::velocity() const {
  BodyRegistry* p = BodyRegistry::of(world());
  return p && body().valid() ? p->bodies().velocity(body()) : Vec3{};
}

Vec3 CharacterMotor::take_step(float dt) {
  // Only the walk input is scaled by dt; queued moves are already distances, and clearing them
  // keeps them from being applied twice.
  Vec3 step = inputMoveDirection * (maxSpeed * speedMultiplier * dt) + pending_move_;
  pending_move_ = {};
  return step;
}

bool CharacterMotor::grounded() const {
  BodyRegistry* p = BodyRegistry::of(world());
  return p && body().valid() && p->bodies().is_grounded(body());
}

}  // namespace veldt
