/*
 * Passes velocity, force and torque calls to the collider's body while both physics_ and collider_
 * are set, and otherwise works on the component's own fields. Enabling adds the component to the
 * world's body registry, if there is one; disabling or destroying removes it through physics_.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/world.h"
#include "engine/physics/body_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/world/physics_world.h"

namespace veldt {

// Carries settings only: isKinematic and both velocities are left out, so a caller that needs them
// must read them separately.
physics::RigidBodyDef Rigidbody::def() const {
  physics::RigidBodyDef d;
  d.mass = mass;
  d.drag = drag;
  d.angular_drag = angularDrag;
  d.use_gravity = useGravity;
  d.freeze_rotation = freezeRotation;
  return d;
}

Vec3 Rigidbody::velocity() const {
  if (physics_ && collider_) return physics_->bodies().velocity(collider_->body());
  return velocity_;
}

void Rigidbody::set_velocity(Vec3 v) {
  if (physics_ && collider_) {
    physics_->bodies().set_velocity(collider_->body(), v);
  } else {
    velocity_ = v;
  }
}

Vec3 Rigidbody::angular_velocity() const {
  if (physics_ && collider_) return physics_->bodies().angular_velocity(collider_->body());
  return angular_velocity_;
}

void Rigidbody::set_angular_velocity(Vec3 w) {
  if (physics_ && collider_) {
    physics_->bodies().set_angular_velocity(collider_->body(), w);
  } else {
    angular_velocity_ = w;
  }
}

void Rigidbody::add_force(Vec3 force) {
  if (physics_ && collider_) {
    physics_->bodies().add_force(collider_->body(), force);
  } else {
    // Adds up, unlike set_velocity: forces of 2 and 3 along one axis leave 5.
    force_ += force;
  }
}

void Rigidbody::add_torque(Vec3 torque) {
  if (physics_ && collider_) {
    physics_->bodies().add_torque(collider_->body(), torque);
  } else {
    torque_ += torque;
  }
}

void Rigidbody::on_enable() {
  if (auto* p = BodyRegistry::of(world())) p->add(*this);
}

void Rigidbody::on_disable() {
  if (physics_) physics_->remove(*this);
}

void Rigidbody::on_destroy() {
  if (physics_) physics_->remove(*this);
}

}  // namespace veldt
