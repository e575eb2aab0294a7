#pragma once
// The physics world: colliders with layers, rays, triggers, rigid bodies and character motors,
// simulated by Bullet. It knows nothing of scene objects; each body carries a `user` pointer that
// comes back in ray hits and trigger events.
//
// Which pairs meet follows the usual rule of game engines, within the layer matrix: a trigger
// meets any body unless both are static; solid contacts need a dynamic body or a character on
// one side (kinematic and static bodies push nothing between them).
//
// Everything runs on the caller's thread; none of it is thread-safe.

#include <functional>
#include <memory>
#include <span>
#include <optional>
#include <vector>

#include "engine/physics/world/physics_types.h"

namespace veldt::physics {

class PhysicsWorld {
 public:
  explicit PhysicsWorld(const PhysicsSettings& settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Bodies. Plane and mesh bodies are always static, whatever `def.kind` says.
  BodyId add_body(const BodyDef& def);
  // Its trigger pairs end silently: no exit event names a removed body.
  void remove_body(BodyId id);
  bool contains(BodyId id) const;
  void* user(BodyId id) const;
  BodyKind kind(BodyId id) const;
  bool enabled(BodyId id) const;

  Pose pose(BodyId id) const;
  // Static and kinematic bodies are posed by the scene; dynamic bodies and characters are
  // teleported. Rays see the new pose at once.
  void set_pose(BodyId id, const Pose& pose);
  // Replaces the shape (a resize), keeping everything else; a plane or mesh makes the body
  // static, and is refused for a character.
  void set_shape(BodyId id, const Shape& shape);
  // A body switched off leaves its triggers silently; switched on again inside, it enters anew.
  void set_enabled(BodyId id, bool enabled);
  void set_layer(BodyId id, int layer);
  void set_trigger(BodyId id, bool trigger);
  // Turns a collider into a rigid body or back (static, kinematic, dynamic); the id stays.
  // Characters stay characters.
  void set_kind(BodyId id, BodyKind kind, const RigidBodyDef& rigid = {});

  // Which layers meet in contacts and triggers; all pairs meet by default. Rays filter by
  // their own mask instead.
  void set_layers_collide(int a, int b, bool collide);
  bool layers_collide(int a, int b) const;

  // Rigid bodies. Velocities of kinematic bodies and characters are those of their last step.
  Vec3 velocity(BodyId id) const;
  Vec3 angular_velocity(BodyId id) const;
  void set_velocity(BodyId id, Vec3 velocity);
  void set_angular_velocity(BodyId id, Vec3 angular_velocity);
  void set_mass(BodyId id, float mass);
  void set_drag(BodyId id, float drag);
  void set_angular_drag(BodyId id, float angular_drag);
  void set_use_gravity(BodyId id, bool use_gravity);
  void set_freeze_rotation(BodyId id, bool freeze);
  // Continuous force and torque over the next step (then cleared); they wake a sleeping body.
  void add_force(BodyId id, Vec3 force);
  void add_torque(BodyId id, Vec3 torque);

  // Character motor. The walk is a displacement per step and holds until changed.
  void move_character(BodyId id, Vec3 displacement);
  // Jumps with the body's jump speed when on the ground; answers whether it jumped.
  bool jump_character(BodyId id);
  bool is_grounded(BodyId id) const;

  // Rays. A ray that starts inside a box, sphere or capsule does not hit it; planes and meshes
  // are hit from either side. All hits come nearest first, one per body.
  std::optional<BodyHit> raycast(const Ray& ray) const;
  std::vector<BodyHit> raycast_all(const Ray& ray) const;
  // raycast_all of each ray from one of `points` toward the next, `max_distance` long, on
  // `layers` (triggers too), in turn: the hits handed to `visit` with the ray's index, nearest
  // first, until it returns false. For a path of short consecutive rays (a trajectory): a run
  // of them shares one query of the bounding tree, and a run with nothing near is passed by.
  void raycast_path(std::span<const Vec3> points, float max_distance, LayerMask layers,
                    const std::function<bool(size_t, const BodyHit&)>& visit) const;
  // The same query through Bullet's own per-shape ray tests: slower and less exact (its convex
  // cast stops within 0.01 of a surface and now and then reports a box the ray misses); kept
  // as the yardstick the fast path is checked against.
  std::vector<BodyHit> raycast_all_reference(const Ray& ray) const;

  // One simulation step of exactly `dt` seconds (no substeps), then the trigger scan.
  void step(float dt);
  // Pairs that began and stopped overlapping during the last step, in a stable order.
  const std::vector<TriggerPair>& trigger_enters() const;
  const std::vector<TriggerPair>& trigger_exits() const;

  Vec3 gravity() const;
  void set_gravity(Vec3 gravity);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace veldt::physics
