#pragma once
// A rigid body: the collider on the same object is moved by the simulation (gravity, forces,
// contacts) instead of following the object. It may be added at run time. Without a collider
// the body is integrated alone, since it has nothing to touch.

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/physics/world/physics_types.h"

namespace veldt {

class BodyRegistry;
class BulletPhysics;
class Collider;

class Rigidbody : public Component {
  VELDT_COMPONENT(Rigidbody)
 public:
  float mass = 1;
  float drag = 0;  // per second: v *= 1 - drag * dt
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;  // follows the object like a plain collider
  bool freezeRotation = false;

  static void describe(Describe<Rigidbody>& d) {
    d.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezeRotation", &Rigidbody::freezeRotation);
  }

  Vec3 velocity() const;
  void set_velocity(Vec3 v);
  Vec3 angular_velocity() const;
  void set_angular_velocity(Vec3 w);
  // A continuous force (torque) over the next physics step.
  void add_force(Vec3 force);
  void add_torque(Vec3 torque);

  // The collider this body moves, or none.
  Collider* collider() const { return collider_; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class BulletPhysics;
  physics::RigidBodyDef def() const;

  BodyRegistry* physics_ = nullptr;
  Collider* collider_ = nullptr;
  physics::RigidBodyDef applied_;  // settings the physics world was last given
  bool applied_kinematic_ = false;
  // The body's own state when it has no collider.
  Vec3 velocity_, angular_velocity_, force_, torque_;
};

}  // namespace veldt
