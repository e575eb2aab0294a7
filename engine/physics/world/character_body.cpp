// The character motor: an upright convex shape (a capsule, normally) on a Bullet ghost object,
// walked by Bullet's kinematic character controller.

#include <algorithm>
#include <cmath>

#include "engine/physics/world/world_impl.h"

namespace veldt::physics {

namespace {

// How far clear of all a still character's step could probe a moving body must stay for the step
// to be sure to miss it: well past Bullet's contact thresholds (a few centimetres).
constexpr btScalar kReachSlack = 0.1f;

// Whether the body behind `proxy` stays clear of all that a still, grounded character's step
// probes: the capsule swept from three step heights and the step's fall below (the step down's
// longest test, after its redo for a short drop) to a step height above (the step up). Its
// bounds, which hold its shape, are tested against the upright cylinder around that sweep.
bool out_of_reach(const btCollisionObject& ghost, const btBroadphaseProxy& proxy, btScalar step,
                  btScalar fall) {
  btVector3 low, high;
  ghost.getCollisionShape()->getAabb(ghost.getWorldTransform(), low, high);
  low.setY(low.y() - 3 * step - fall);
  high.setY(high.y() + step);
  auto gap = [](btScalar lo, btScalar hi, btScalar other_lo, btScalar other_hi) {
    return std::max({other_lo - hi, lo - other_hi, btScalar(0)});
  };
  const btVector3& centre = ghost.getWorldTransform().getOrigin();
  const btScalar dx = gap(centre.x(), centre.x(), proxy.m_aabbMin.x(), proxy.m_aabbMax.x());
  const btScalar dz = gap(centre.z(), centre.z(), proxy.m_aabbMin.z(), proxy.m_aabbMax.z());
  const btScalar dy = gap(low.y(), high.y(), proxy.m_aabbMin.y(), proxy.m_aabbMax.y());
  auto* capsule = dynamic_cast<const btCapsuleShape*>(ghost.getCollisionShape());
  const btScalar radius = capsule ? capsule->getRadius()
                                  : btVector3((high - low).x(), 0, (high - low).z()).length() / 2;
  const btScalar across = std::max(std::sqrt(dx * dx + dz * dz) - radius, btScalar(0));
  return across * across + dy * dy > kReachSlack * kReachSlack;
}

bool same_place(const CharacterStep::Neighbour& a, const CharacterStep::Neighbour& b) {
  return a.object == b.object && a.pose == b.pose;
}

}  // namespace

bool CharacterStep::gather_neighbours(btScalar dt, std::vector<Neighbour>& near) const {
  near.clear();
  btKinematicCharacterController& controller = *body.controller;
  // Reach is measured upright.
  const bool upright = controller.getUp() == btVector3(0, 1, 0);
  const btScalar fall = 2 * controller.getGravity().length() * dt * dt;
  btBroadphasePairArray& pairs = body.ghost->getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    for (btBroadphaseProxy* proxy : {pairs[i].m_pProxy0, pairs[i].m_pProxy1}) {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const Body* other = body_of(object);
      if (other == &body || other->kind == BodyKind::Static) continue;
      if (other->kind != BodyKind::Kinematic || other->trigger) return false;
      if (!upright || !out_of_reach(*body.ghost, *proxy, controller.getStepHeight(), fall))
        near.push_back({object, object->getWorldTransform()});
    }
  }
  return true;
}

void CharacterStep::updateAction(btCollisionWorld* world, btScalar dt) {
  btKinematicCharacterController& controller = *body.controller;
  const btVector3& origin = body.ghost->getWorldTransform().getOrigin();
  const bool still = body.walk == Vec3{};
  if (resting && still && controller.onGround() && dt == rest_dt &&
      world_changes == rest_changes && origin == rest_origin &&
      gather_neighbours(dt, near_now) &&
      std::equal(near_now.begin(), near_now.end(), rest_near.begin(), rest_near.end(),
                 same_place))
    return;
  const bool grounded_before = body.character_stepped && controller.onGround();
  const btVector3 before = origin;
  controller.updateAction(world, dt);
  resting = still && grounded_before && controller.onGround() && origin == before &&
            gather_neighbours(dt, rest_near);
  rest_origin = origin;
  rest_dt = dt;
  rest_changes = world_changes;
}

void PhysicsWorld::Impl::create_character(Body& body, const Pose& pose) {
  if (!body.ghost) {
    body.ghost = std::make_unique<btPairCachingGhostObject>();
    body.ghost->setUserPointer(&body);
    // Never without contact response: a ghost that ignores contacts falls through the ground.
    body.ghost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
    body.trigger = false;
  }
  auto* shape = static_cast<btConvexShape*>(body.bullet.shape.get());
  body.ghost->setCollisionShape(shape);
  const CharacterDef& def = body.character_def;
  body.controller = std::make_unique<btKinematicCharacterController>(
      body.ghost.get(), shape, def.step_height, btVector3(0, 1, 0));
  body.controller->setGravity(world.getGravity());
  body.controller->setJumpSpeed(def.jump_speed);
  body.controller->setFallSpeed(def.fall_speed);
  body.controller->setMaxSlope(def.max_slope_deg * kDeg2Rad);
  body.character_step = std::make_unique<CharacterStep>(body, changes);
  // The controller turns its ghost when it sets its up axis (a Y capsule would lie down);
  // the ghost stays upright and unrotated.
  body.ghost->setWorldTransform(
      btTransform(btQuaternion::getIdentity(), to_bt(pose.position + body.center)));
  body.character_rotation = pose.rotation;
  body.step_start = body.ghost->getWorldTransform().getOrigin();
}

void PhysicsWorld::move_character(BodyId id, Vec3 displacement) {
  Body* body = impl_->find(id);
  if (!body || !body->controller) return;
  body->controller->setWalkDirection(to_bt(displacement));
  body->walk = displacement;
}

bool PhysicsWorld::jump_character(BodyId id) {
  if (!is_grounded(id)) return false;
  impl_->find(id)->controller->jump(btVector3(0, 0, 0));  // zero: the configured jump speed
  return true;
}

bool PhysicsWorld::is_grounded(BodyId id) const {
  Body* body = impl_->find(id);
  return body && body->controller && body->character_stepped && body->controller->onGround();
}

}  // namespace veldt::physics
