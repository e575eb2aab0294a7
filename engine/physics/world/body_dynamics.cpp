// Rigid-body settings of bodies, and the forces and drags applied before each step.

#include <algorithm>
#include <cmath>

#include "engine/physics/world/world_impl.h"

namespace veldt::physics {

namespace {

// Bullet damps as v *= (1 - d)^dt; the per-step form v *= 1 - drag × dt needs this d.
float bullet_damping(float drag, float dt) {
  // With drag 0.5 and dt 0.02, keep is 0.99 and the result is 1 - 0.99^50, about 0.395. Bullet
  // then scales v by 0.605^0.02, which is 0.99 again.
  double keep = 1.0 - double(drag) * dt;
  // Zero drag ends here, and so does a zero dt, before the division by dt below.
  if (keep >= 1) return 0;
  // Drag too strong for the step stops the body at once: drag 60 at dt 0.02 gives keep -0.2, which
  // must not reach pow.
  if (keep <= 0) return 1;
  return float(1.0 - std::pow(keep, 1.0 / dt));
}

// Null for stale ids and for bodies of another kind, which is how the velocity setters come to
// ignore them.
btRigidBody* dynamic_rigid(const PhysicsWorld::Impl& w, BodyId id) {
  Body* body = w.find(id);
  return body && body->kind == BodyKind::Dynamic ? body->rigid.get() : nullptr;
}

}  // namespace

// Brings the Bullet body in line with its kind, trigger flag and rigid_def. It can be run again
// after a change to one of them. The starting velocities in rigid_def are not applied here;
// callers do that.
void PhysicsWorld::Impl::configure_rigid(Body& body) {
  btRigidBody& rb = *body.rigid;
  const RigidBodyDef& def = body.rigid_def;
  // The flags of the former kind are dropped first, or a body turned from static to dynamic would
  // keep them.
  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (body.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (body.kind == BodyKind::Dynamic) {
    // Bullet takes mass 0 to mean a static body, so a dynamic one gets at least a tiny mass.
    float mass = std::max(def.mass, 1e-7f);
    btVector3 inertia(0, 0, 0);
    body.bullet.shape->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    rb.setCollisionFlags(flags);
    rb.updateInertiaTensor();
    rb.setAngularFactor(def.freeze_rotation ? 0 : 1);
    if (def.freeze_rotation) rb.setAngularVelocity(btVector3(0, 0, 0));
    // Bullet overwrites a body's gravity with the world's when it is added, unless told not to.
    rb.setFlags(def.use_gravity ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The flag above counts only when a body is added. One already in the world needs its gravity
    // set directly.
    rb.setGravity(def.use_gravity ? world.getGravity() : btVector3(0, 0, 0));
    // Forced, because a plain state change would not lift the DISABLE_DEACTIVATION left from a
    // time as a kinematic body.
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0);
  } else {
    rb.setMassProps(0, btVector3(0, 0, 0));
    bool kinematic = body.kind == BodyKind::Kinematic;
    // Kinematic bodies drop the static flag that setMassProps(0) sets: Bullet then lists them
    // with the moving bodies, and they stay awake.
    rb.setCollisionFlags(flags | (kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                            : btCollisionObject::CF_STATIC_OBJECT));
    rb.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  }
}

// Runs before Bullet integrates a step. Damping is worked out anew each time because it depends on
// dt, and this is why the drag setters need only store their value.
void PhysicsWorld::Impl::pre_tick(float dt) {
  btAlignedObjectArray<btRigidBody*>& moving = world.getNonStaticRigidBodies();
  for (int i = 0; i < moving.size(); ++i) {
    Body& body = *body_of(moving[i]);
    // Bullet's list of non-static bodies holds the kinematic ones too.
    if (body.kind != BodyKind::Dynamic) continue;
    body.rigid->setDamping(bullet_damping(body.rigid_def.drag, dt),
                           bullet_damping(body.rigid_def.angular_drag, dt));
    if (body.force != Vec3{}) body.rigid->applyCentralForce(to_bt(body.force));
    if (body.torque != Vec3{}) body.rigid->applyTorque(to_bt(body.torque));
    // A force lasts one step; to keep pushing, it must be added again before the next.
    body.force = body.torque = {};
  }
}

Vec3 PhysicsWorld::velocity(BodyId id) const {
  Body* body = impl_->find(id);
  if (!body || body->kind == BodyKind::Static) return {};
  // A character reports the speed it really moved at in the last step, not the one it was asked
  // for.
  if (body->ghost) return body->character_velocity;
  return from_bt(body->rigid->getLinearVelocity());
}

Vec3 PhysicsWorld::angular_velocity(BodyId id) const {
  Body* body = impl_->find(id);
  if (!body || !body->rigid || body->kind == BodyKind::Static) return {};
  return from_bt(body->rigid->getAngularVelocity());
}

void PhysicsWorld::set_velocity(BodyId id, Vec3 velocity) {
  if (btRigidBody* rb = dynamic_rigid(*impl_, id)) {
    rb->setLinearVelocity(to_bt(velocity));
    // Bullet does not move a sleeping body, whatever its velocity, so it is woken.
    rb->activate(true);
  }
}

void PhysicsWorld::set_angular_velocity(BodyId id, Vec3 angular_velocity) {
  if (btRigidBody* rb = dynamic_rigid(*impl_, id)) {
    rb->setAngularVelocity(to_bt(angular_velocity));
    rb->activate(true);
  }
}

void PhysicsWorld::set_mass(BodyId id, float mass) {
  Body* body = impl_->find(id);
  if (!body || !body->rigid) return;
  body->rigid_def.mass = mass;
  if (body->kind == BodyKind::Dynamic) impl_->configure_rigid(*body);
}

void PhysicsWorld::set_drag(BodyId id, float drag) {
  if (Body* body = impl_->find(id)) body->rigid_def.drag = drag;
}

void PhysicsWorld::set_angular_drag(BodyId id, float angular_drag) {
  if (Body* body = impl_->find(id)) body->rigid_def.angular_drag = angular_drag;
}

void PhysicsWorld::set_use_gravity(BodyId id, bool use_gravity) {
  Body* body = impl_->find(id);
  if (!body || !body->rigid) return;
  body->rigid_def.use_gravity = use_gravity;
  if (body->kind == BodyKind::Dynamic) {
    impl_->configure_rigid(*body);
    body->rigid->activate(true);
  }
}

void PhysicsWorld::set_freeze_rotation(BodyId id, bool freeze) {
  Body* body = impl_->find(id);
  if (!body || !body->rigid) return;
  body->rigid_def.freeze_rotation = freeze;
  if (body->kind == BodyKind::Dynamic) impl_->configure_rigid(*body);
}

void PhysicsWorld::add_force(BodyId id, Vec3 force) {
  Body* body = impl_->find(id);
  // Forces on a switched-off body are dropped, so they can't pile up and act when it returns.
  if (!body || body->kind != BodyKind::Dynamic || !body->in_world) return;
  body->force += force;
  body->rigid->activate(true);
}

void PhysicsWorld::add_torque(BodyId id, Vec3 torque) {
  Body* body = impl_->find(id);
  if (!body || body->kind != BodyKind::Dynamic || !body->in_world) return;
  body->torque += torque;
  body->rigid->activate(true);
}

}  // namespace veldt::physics
