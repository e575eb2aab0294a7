// The character motor: an upright convex shape (a capsule, normally) on a Bullet ghost object,
// walked by Bullet's kinematic character controller.

#include "engine/physics/world/world_impl.h"

namespace veldt::physics {

namespace {

// Whether every body whose bounds overlap the capsule's is static: nothing near it moves.
bool among_static_bodies(const Body& body) {
  btBroadphasePairArray& pairs = body.ghost->getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    for (btBroadphaseProxy* proxy : {pairs[i].m_pProxy0, pairs[i].m_pProxy1}) {
      const Body* other = body_of(static_cast<btCollisionObject*>(proxy->m_clientObject));
      if (other != &body && other->kind != BodyKind::Static) return false;
    }
  }
  return true;
}

}  // namespace

void CharacterStep::updateAction(btCollisionWorld* world, btScalar dt) {
  btKinematicCharacterController& controller = *body.controller;
  const btVector3& origin = body.ghost->getWorldTransform().getOrigin();
  const bool still = body.walk == Vec3{};
  if (resting && still && controller.onGround() && dt == rest_dt &&
      world_changes == rest_changes && origin == rest_origin && among_static_bodies(body))
    return;
  const bool grounded_before = body.character_stepped && controller.onGround();
  const btVector3 before = origin;
  controller.updateAction(world, dt);
  resting = still && grounded_before && controller.onGround() && origin == before &&
            among_static_bodies(body);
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
