#pragma once
// The world's physics backend on Bullet: it owns the PhysicsWorld and the bodies of the scene's
// colliders, rigid bodies and character motors. Each step, in order: push object poses and
// changed settings to the bodies, hand over forces and walk inputs, simulate, write the moved
// bodies back to their objects, then deliver the step's trigger enters and exits to the scripts
// of both objects.
//
// It must outlive the objects of the world it serves (the world goes first).

#include <memory>
#include <vector>

#include "engine/core/services.h"
#include "engine/physics/body_registry.h"
#include "engine/physics/world/physics_types.h"

namespace veldt {

namespace physics {
class PhysicsWorld;
}
class CharacterMotor;
class Collider;
class Rigidbody;
class World;

class BulletPhysics final : public PhysicsBackend, public BodyRegistry {
 public:
  explicit BulletPhysics(const physics::PhysicsSettings& settings = {});
  ~BulletPhysics() override;

  // The backend of `world`, or none when it has no Bullet physics.
  static BulletPhysics* of(const World& world);

  physics::PhysicsWorld& bodies() override { return *world_; }
  const physics::PhysicsWorld& bodies() const { return *world_; }

  void step(float dt) override;
  // Pushes every collider's pose, layer, flags and size now (rays see them at once).
  void sync_transforms();
  // The same, at most once per frame phase: queries call it before they run.
  void sync_if_stale(const World& world);

  // Registration by the components.
  void add(Collider& c) override;
  void remove(Collider& c) override;
  void add(Rigidbody& rb) override;
  void remove(Rigidbody& rb) override;
  void set_enabled(Collider& c, bool enabled) override;
  void refresh(Collider& c) override { sync(c); }

 private:
  void sync(Collider& c);
  void sync_kind(Collider& c);
  void integrate_alone(Rigidbody& rb, float dt);
  void write_back();
  void deliver_triggers();

  std::unique_ptr<physics::PhysicsWorld> world_;
  std::vector<Collider*> colliders_;
  std::vector<CharacterMotor*> motors_;  // the colliders that are motors, in the same order
  std::vector<Rigidbody*> rigidbodies_;
  // Frame phase of the last sync: (frame, step count, inside a step).
  uint64_t synced_frame_ = UINT64_MAX;
  uint64_t steps_ = 0, synced_steps_ = UINT64_MAX;
  bool synced_in_step_ = false;
};

}  // namespace veldt
