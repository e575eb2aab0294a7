#pragma once
// Inside of PhysicsWorld: the Bullet objects behind each body. Private to engine/physics/world (it
// pulls in Bullet's headers); code outside this folder includes physics_world.h only.

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <memory>
#include <vector>

#include "engine/physics/world/physics_world.h"

namespace veldt::physics {

inline btVector3 to_bt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 from_bt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion to_bt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat from_bt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

// The Bullet shape made from a Shape, with what it needs to stay alive (mesh arrays).
struct BulletShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> mesh_arrays;
};
// `shape` must outlive the result when it is a mesh (the arrays point into it).
BulletShape make_bullet_shape(const Shape& shape);
// The shape's centre in the body's frame (where the collision object sits).
Vec3 shape_center(const Shape& shape);
bool is_always_static(const Shape& shape);

struct Body;

// A character's step as the world runs it: the controller's, skipped when it would only repeat
// the last one. A character at rest (grounded before and after, not walking, the step left it
// exactly where it was) comes out of the same step at the same point again as long as nothing
// its step meets has changed: the static bodies around it (the world's count of changes), and
// the kinematic bodies within its step's reach, which must stand where they stood (a pile of
// animals pressed against a still player). A kinematic body out of that reach is passed by
// wherever it walks; a moving trigger or dynamic body near it always takes a step. A still player
// pays nothing for standing.
struct CharacterStep : btActionInterface {
  // A kinematic body within the step's reach, as it stood.
  struct Neighbour {
    const btCollisionObject* object;
    btTransform pose;
  };

  CharacterStep(Body& body, const std::uint64_t& world_changes)
      : body(body), world_changes(world_changes) {}
  void updateAction(btCollisionWorld* world, btScalar dt) override;
  void debugDraw(btIDebugDraw*) override {}
  // The kinematic bodies within reach into `near`, in the order of the ghost's pairs (a new
  // order, after a pair came or went, only costs a step); false when a body near the character
  // moves in a way the rest cannot follow (a dynamic body, a moving trigger).
  bool gather_neighbours(btScalar dt, std::vector<Neighbour>& near) const;

  Body& body;
  const std::uint64_t& world_changes;  // counts what could change a resting step's outcome
  bool resting = false;
  btVector3 rest_origin{0, 0, 0};
  btScalar rest_dt = 0;
  std::uint64_t rest_changes = 0;
  std::vector<Neighbour> rest_near;  // as the resting step saw them
  std::vector<Neighbour> near_now;   // scratch
};

struct Body {
  BodyId id;
  void* user = nullptr;
  BodyKind kind = BodyKind::Static;
  int layer = 0;
  bool trigger = false;
  bool enabled = true;
  bool in_world = false;

  Shape shape;
  Vec3 center;
  BulletShape bullet;
  btDbvtNode* ray_leaf = nullptr;      // in the ray tree, unless unbounded
  std::unique_ptr<btRigidBody> rigid;  // every kind but Character
  RigidBodyDef rigid_def;
  Vec3 force;
  Vec3 torque;

  std::unique_ptr<btPairCachingGhostObject> ghost;  // Character
  std::unique_ptr<btKinematicCharacterController> controller;
  std::unique_ptr<CharacterStep> character_step;  // the action the world runs for it
  Vec3 walk;                                      // this step's displacement
  CharacterDef character_def;
  Quat character_rotation;        // kept for pose(); the capsule itself stays upright
  btVector3 step_start{0, 0, 0};  // where a character or dynamic body began the last step
  Vec3 character_velocity;
  bool character_stepped = false;  // Bullet counts a motor that never stepped as grounded

  btCollisionObject* object() const {
    return ghost ? static_cast<btCollisionObject*>(ghost.get()) : rigid.get();
  }
};

inline Body* body_of(const btCollisionObject* object) {
  return static_cast<Body*>(object->getUserPointer());
}

// Keeps broadphase pairs that can matter: the layers meet, and one of the two moves by itself,
// or one is a trigger and not both are static. Kinematic-on-static contacts cost time and do
// nothing.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// The world's dispatcher. Of the world's own pairs it leaves out the contacts of a character
// with a solid static or kinematic body, which nothing reads: the character's step finds them
// again through the pairs of its own ghost (dispatched in full), the solver moves neither of the
// two, and the trigger scan wants a trigger. In a pile of animals around a still player these
// contacts were most of the step.
struct Dispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;

  const btOverlappingPairCache* world_pairs = nullptr;  // the broadphase's
};

struct PhysicsWorld::Impl {
  explicit Impl(const PhysicsSettings& settings);
  ~Impl();

  Body* find(BodyId id) const;
  void add_to_world(Body& body);
  void remove_from_world(Body& body);
  // Remove, apply `change`, add back: the way to change what Bullet caches at insertion.
  template <class F>
  void reinsert(Body& body, F change) {
    bool was_in = body.in_world;
    if (was_in) remove_from_world(body);
    change();
    if (was_in) add_to_world(body);
  }
  void configure_rigid(Body& body);
  void create_character(Body& body, const Pose& pose);
  btTransform object_transform(const Body& body, const Pose& pose) const;
  void forget_trigger_pairs(const Body& body);
  void ray_tree_add(Body& body);
  void ray_tree_remove(Body& body);
  // `moved`: how far the body went since its last update.
  void ray_tree_update(Body& body, const btVector3& moved);
  void pre_tick(float dt);
  // `rays` is the world that owns this, whose rays find what fast bodies swept through.
  void scan_triggers(const PhysicsWorld& rays);
  void sweep_fast_bodies(const PhysicsWorld& rays, std::vector<std::uint64_t>& now) const;

  // Bullet's pools of contact manifolds and pair algorithms, past which it allocates one by one:
  // a scene touches in a few dozen pairs, and the stock 4096 of each (4 MB) are written through
  // at every world's start.
  static btDefaultCollisionConstructionInfo pool_sizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
  }

  // Declared before the broadphase, which points at them, so they go last.
  btGhostPairCallback ghost_pairs;
  PairFilter pair_filter;
  btDefaultCollisionConfiguration config{pool_sizes()};
  Dispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  // Rays walk a tree of their own: in the broadphase's tree an unbounded plane (or a terrain
  // as large as the scene) sits above much of the tree, and every ray then visits that part.
  // Planes and meshes are tested one by one instead; they are few.
  btDbvt ray_tree;
  std::vector<Body*> unbounded;
  mutable btAlignedObjectArray<const btDbvtNode*> ray_stack;

  LayerMask layer_masks[kLayerCount];
  // Bumped whenever a body enters or leaves the world, a static body moves or gravity changes.
  std::uint64_t changes = 0;
  std::vector<std::unique_ptr<Body>> slots;
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free_slots;

  // Trigger pairs touching after the last step, as sorted (trigger slot, other slot) keys.
  std::vector<std::uint64_t> touching;
  std::vector<std::uint64_t> touching_scratch;
  std::vector<TriggerPair> enters;
  std::vector<TriggerPair> exits;
};

}  // namespace veldt::physics
