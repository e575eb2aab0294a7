#pragma once
// What the physics components ask of the backend that keeps their bodies: to be added, removed,
// switched on and off and refreshed, and the bodies themselves. BulletPhysics is the backend
// that has bodies; the components stand below it and know it only through this.

namespace veldt {

namespace physics {
class PhysicsWorld;
}
class Collider;
class Rigidbody;
class World;

class BodyRegistry {
 public:
  virtual ~BodyRegistry() = default;

  // The registry of `world`'s physics, or none when its physics keeps no bodies.
  static BodyRegistry* of(const World& world);

  virtual physics::PhysicsWorld& bodies() = 0;
  virtual void add(Collider& c) = 0;
  virtual void remove(Collider& c) = 0;
  virtual void add(Rigidbody& rb) = 0;
  virtual void remove(Rigidbody& rb) = 0;
  virtual void set_enabled(Collider& c, bool enabled) = 0;
  virtual void refresh(Collider& c) = 0;
};

}  // namespace veldt
