// PhysicsWorld (physics_world.h): its bodies and the step. Rays, rigid-body settings, the
// character motor and the trigger scan live in their own files.

#include "engine/physics/world/physics_world.h"

#include "engine/physics/world/world_impl.h"

namespace veldt::physics {

namespace {

// What the pair filter asks of a body, kept on its collision object's user index while it is in
// the world: a crowd gives the filter thousands of overlaps a step, and looking up both bodies
// was most of its cost.
enum PairTraits : int { kMovesByItself = 1, kTrigger = 2, kStatic = 4 };

// The bits are stored when a body enters the world, so a change of kind or trigger must go through
// reinsert or the filter keeps using the old ones. A static trigger gives 4 | 2 = 6, a solid
// kinematic body gives 0.
int pair_traits(const Body& body) {
  const bool moves = body.kind == BodyKind::Dynamic || body.kind == BodyKind::Character;
  return (moves ? kMovesByItself : 0) | (body.trigger ? kTrigger : 0) |
         (body.kind == BodyKind::Static ? kStatic : 0);
}

// A plane normal is brought to unit length, and one that normalizes to zero becomes straight up,
// so the later shape code gets a usable direction. Other shapes pass unchanged.
Shape cleaned(Shape shape) {
  if (auto* plane = std::get_if<PlaneShape>(&shape)) {
    Vec3 n = normalized(plane->normal);
    plane->normal = n == Vec3{} ? Vec3::up() : n;
  }
  return shape;
}

void pre_tick_callback(btDynamicsWorld* world, btScalar dt) {
  static_cast<PhysicsWorld::Impl*>(world->getWorldUserInfo())->pre_tick(dt);
}

// Whether a pair of the world's is a character with a solid static or kinematic body, whose
// contacts nothing reads (see Dispatcher).
bool unread_contact(const btBroadphasePair& pair) {
  const Body& a = *body_of(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
  const Body& b = *body_of(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  auto unread = [](const Body& character, const Body& other) {
    return character.kind == BodyKind::Character && !other.trigger &&
           (other.kind == BodyKind::Static || other.kind == BodyKind::Kinematic);
  };
  // The character may be either proxy of the pair, so both orders are tried. Two characters match
  // neither way and keep their contacts.
  return unread(a, b) || unread(b, a);
}

void world_near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                         const btDispatcherInfo& info) {
  if (!unread_contact(pair)) btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

void Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs,
                                           const btDispatcherInfo& info, btDispatcher* dispatcher) {
  // The dispatcher holds a single near callback, while the world's pairs and each ghost's own
  // pairs come through here in turn. It is therefore chosen again on every call, or a ghost would
  // lose the contacts its character's step needs.
  setNearCallback(pairs == world_pairs ? world_near_callback : defaultNearCallback);
  btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  // Each side's mask must accept the other's group; one refusal drops the pair.
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const int x = static_cast<btCollisionObject*>(a->m_clientObject)->getUserIndex();
  const int y = static_cast<btCollisionObject*>(b->m_clientObject)->getUserIndex();
  if ((x | y) & kMovesByItself) return true;
  // Neither body moves by itself here, so a trigger is required and the two must not both be
  // static. A static trigger (6) with a static solid (4) shares bit 4 and is dropped; the same
  // trigger with a kinematic solid (0) shares nothing and is kept.
  return ((x | y) & kTrigger) && !(x & y & kStatic);
}

PhysicsWorld::Impl::Impl(const PhysicsSettings& settings) {
  for (LayerMask& mask : layer_masks) mask = kAllLayers;
  world.setGravity(to_bt(settings.gravity));
  // Static bodies only move through set_pose, which refreshes their bounds itself.
  world.setForceUpdateAllAabbs(false);
  // Pairs are found once per step, tree against tree, rather than by a search of the trees for
  // each body that moves: a walking herd moves every body at every step.
  broadphase.m_deferedcollide = true;
  // The final true asks Bullet to run the callback before the internal step rather than after it.
  // The `this` passed here is what pre_tick_callback casts back from the world's user info.
  world.setInternalTickCallback(pre_tick_callback, this, true);
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pair_filter);
  // Dispatcher compares cache addresses with this one to tell the world's pairs from a ghost's.
  dispatcher.world_pairs = broadphase.getOverlappingPairCache();
  // Without this callback Bullet would not fill the ghosts' own pair caches, and characters would
  // find nothing around them.
  broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghost_pairs);
}

PhysicsWorld::Impl::~Impl() {
  // Members are destroyed in reverse order, so `slots` frees the bodies before `world` goes.
  // Taking them out first keeps the world from holding pointers to freed objects.
  for (auto& body : slots)
    if (body) remove_from_world(*body);
}

Body* PhysicsWorld::Impl::find(BodyId id) const {
  if (id.slot >= slots.size()) return nullptr;
  Body* body = slots[id.slot].get();
  // A slot is reused after a removal, so the generation must match too: an id kept from the slot's
  // former body finds nothing.
  return body && body->id.generation == id.generation ? body : nullptr;
}

btTransform PhysicsWorld::Impl::object_transform(const Body& body, const Pose& pose) const {
  // Bullet's object sits at the shape's centre, not at the body's origin. An unrotated body at (5,
  // 0, 0) with centre (0, 1, 0) has its object at (5, 1, 0); pose() undoes this.
  return btTransform(to_bt(pose.rotation), to_bt(pose.position + pose.rotation * body.center));
}

void PhysicsWorld::Impl::add_to_world(Body& body) {
  if (body.in_world || !body.enabled) return;
  int group = int(layer_bit(body.layer));
  int mask = int(layer_masks[body.layer]);
  // Set before insertion, because the pair filter reads the traits from the object and not from
  // the body.
  body.object()->setUserIndex(pair_traits(body));
  if (body.ghost) {
    world.addCollisionObject(body.ghost.get(), group, mask);
    world.addAction(body.character_step.get());
  } else {
    world.addRigidBody(body.rigid.get(), group, mask);
  }
  body.in_world = true;
  // Tells resting characters that their surroundings may differ, so they take a real step again.
  ++changes;
  ray_tree_add(body);
}

void PhysicsWorld::Impl::remove_from_world(Body& body) {
  if (!body.in_world) return;
  if (body.ghost) {
    world.removeAction(body.character_step.get());
    world.removeCollisionObject(body.ghost.get());
  } else {
    world.removeRigidBody(body.rigid.get());
  }
  body.in_world = false;
  ++changes;
  ray_tree_remove(body);
}

void PhysicsWorld::Impl::forget_trigger_pairs(const Body& body) {
  // A key holds the trigger's slot in its high half and the other body's in its low half, so both
  // are checked. A key left behind would make the next scan look up an emptied slot, or one given
  // to a new body. Pairs dropped here give no exit event.
  std::erase_if(touching, [&](std::uint64_t key) {
    return std::uint32_t(key >> 32) == body.id.slot || std::uint32_t(key) == body.id.slot;
  });
}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : impl_(std::make_unique<Impl>(settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::add_body(const BodyDef& def) {
  Impl& w = *impl_;
  std::uint32_t slot;
  if (!w.free_slots.empty()) {
    slot = w.free_slots.back();
    w.free_slots.pop_back();
  } else {
    slot = std::uint32_t(w.slots.size());
    w.slots.emplace_back();
    w.generations.push_back(0);
  }
  auto body = std::make_unique<Body>();
  // The generation is raised before use, so a slot's first body has generation 1 and each later
  // one differs from the body before it.
  body->id = {slot, ++w.generations[slot]};
  body->user = def.user;
  body->shape = cleaned(def.shape);
  // A shape that can only be static overrides the kind asked for.
  body->kind = is_always_static(body->shape) ? BodyKind::Static : def.kind;
  body->layer = def.layer & (kLayerCount - 1);
  body->trigger = def.trigger;
  body->enabled = def.enabled;
  body->center = shape_center(body->shape);
  // Built from the body's own copy of the shape, since mesh arrays point into it and `def` may be
  // gone after this call. The Body stays at its heap address when the pointer moves into `slots`.
  body->bullet = make_bullet_shape(body->shape);
  body->rigid_def = def.rigid;
  body->character_def = def.character;

  if (body->kind == BodyKind::Character) {
    w.create_character(*body, def.pose);
  } else {
    // There is no motion state, so the rigid body's world transform is the one record of where it
    // is, and pose() reads it there.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body->bullet.shape.get());
    info.m_startWorldTransform = w.object_transform(*body, def.pose);
    body->rigid = std::make_unique<btRigidBody>(info);
    body->rigid->setUserPointer(body.get());
    w.configure_rigid(*body);
    if (body->kind == BodyKind::Dynamic) {
      body->rigid->setLinearVelocity(to_bt(def.rigid.velocity));
      body->rigid->setAngularVelocity(to_bt(def.rigid.angular_velocity));
    }
  }
  w.add_to_world(*body);
  BodyId id = body->id;
  w.slots[slot] = std::move(body);
  return id;
}

void PhysicsWorld::remove_body(BodyId id) {
  Impl& w = *impl_;
  Body* body = w.find(id);
  if (!body) return;
  // The world must let go of the object before reset() frees it, and the slot is offered for reuse
  // last.
  w.remove_from_world(*body);
  w.forget_trigger_pairs(*body);
  w.slots[id.slot].reset();
  w.free_slots.push_back(id.slot);
}

bool PhysicsWorld::contains(BodyId id) const {
  return impl_->find(id) != nullptr;
}

void* PhysicsWorld::user(BodyId id) const {
  Body* body = impl_->find(id);
  return body ? body->user : nullptr;
}

BodyKind PhysicsWorld::kind(BodyId id) const {
  Body* body = impl_->find(id);
  return body ? body->kind : BodyKind::Static;
}

bool PhysicsWorld::enabled(BodyId id) const {
  Body* body = impl_->find(id);
  return body && body->enabled;
}

Pose PhysicsWorld::pose(BodyId id) const {
  Body* body = impl_->find(id);
  if (!body) return {};
  const btTransform& t = body->object()->getWorldTransform();
  Quat rotation = body->ghost ? body->character_rotation : from_bt(t.getRotation());
  // A character's centre is not turned, because its capsule stays upright whatever rotation is
  // reported for it. For other bodies the centre was turned on the way in, so it is turned again
  // before being taken off.
  Vec3 center = body->ghost ? body->center : rotation * body->center;
  return {from_bt(t.getOrigin()) - center, rotation};
}

void PhysicsWorld::set_pose(BodyId id, const Pose& pose) {
  Impl& w = *impl_;
  Body* body = w.find(id);
  if (!body) return;
  // Handing back the pose just read (a moved body written to its object and pushed again) must
  // not teleport it: that would keep it awake.
  Pose now = this->pose(id);
  if (now.position == pose.position && now.rotation == pose.rotation) return;
  btCollisionObject* object = body->object();
  if (body->ghost) {
    body->character_rotation = pose.rotation;
    btTransform t(btQuaternion::getIdentity(), to_bt(pose.position + body->center));
    object->setWorldTransform(t);
    body->step_start = t.getOrigin();
  } else {
    btTransform t = w.object_transform(*body, pose);
    object->setWorldTransform(t);
    // A kinematic body keeps its previous transform here, from which the step derives its
    // velocity; the others jump.
    if (body->kind != BodyKind::Kinematic) object->setInterpolationWorldTransform(t);
    // A sleeping body would otherwise hang at its new place without falling.
    if (body->kind == BodyKind::Dynamic) object->activate(true);
    if (body->kind == BodyKind::Static) ++w.changes;
  }
  // A body outside the world has no broadphase entry to refresh; add_to_world makes one from the
  // transform set above.
  if (!body->in_world) return;
  w.world.updateSingleAabb(object);
  w.ray_tree_update(*body, to_bt(pose.position - now.position));
}

void PhysicsWorld::set_shape(BodyId id, const Shape& shape) {
  Impl& w = *impl_;
  Body* body = w.find(id);
  // A character stays an upright solid.
  if (!body || (body->ghost && is_always_static(shape))) return;
  // Read before the centre changes, as pose() depends on it.
  Pose current = pose(id);
  w.reinsert(*body, [&] {
    body->shape = cleaned(shape);
    BulletShape old = std::move(body->bullet);  // freed after the object lets go of it
    body->bullet = make_bullet_shape(body->shape);
    body->center = shape_center(body->shape);
    if (body->ghost) {
      body->ghost->setCollisionShape(body->bullet.shape.get());
      // The controller holds its own shape pointer; a new one means a new controller.
      w.create_character(*body, current);
    } else {
      if (is_always_static(body->shape)) body->kind = BodyKind::Static;
      body->rigid->setCollisionShape(body->bullet.shape.get());
      w.configure_rigid(*body);
    }
  });
  // The object still sits where the old centre put it. If the centre goes from (0, 1, 0) to (0, 2,
  // 0) on a body at the origin, pose() now reads y = -1, and this call lifts the object to y = 2
  // so that the body is back at 0.
  set_pose(id, current);
}

void PhysicsWorld::set_enabled(BodyId id, bool enabled) {
  Impl& w = *impl_;
  Body* body = w.find(id);
  if (!body || body->enabled == enabled) return;
  // Must precede add_to_world, which refuses a disabled body.
  body->enabled = enabled;
  if (enabled) {
    w.add_to_world(*body);
  } else {
    w.remove_from_world(*body);
    // Disabling reports no exit, and a body still inside a trigger when enabled again enters it
    // anew.
    w.forget_trigger_pairs(*body);
    body->force = body->torque = {};
  }
}

void PhysicsWorld::set_layer(BodyId id, int layer) {
  Body* body = impl_->find(id);
  if (!body || body->layer == layer) return;
  // Bullet takes the group and mask at insertion, so a new layer needs a reinsert. The mask keeps
  // the index in range as long as kLayerCount is a power of two.
  impl_->reinsert(*body, [&] { body->layer = layer & (kLayerCount - 1); });
}

void PhysicsWorld::set_trigger(BodyId id, bool trigger) {
  Body* body = impl_->find(id);
  if (!body || body->trigger == trigger || body->ghost) return;
  impl_->reinsert(*body, [&] {
    body->trigger = trigger;
    impl_->configure_rigid(*body);
  });
}

void PhysicsWorld::set_kind(BodyId id, BodyKind kind, const RigidBodyDef& rigid) {
  Body* body = impl_->find(id);
  if (!body || body->ghost || kind == BodyKind::Character || is_always_static(body->shape)) return;
  impl_->reinsert(*body, [&] {
    body->kind = kind;
    body->rigid_def = rigid;
    impl_->configure_rigid(*body);
    body->rigid->setLinearVelocity(to_bt(kind == BodyKind::Dynamic ? rigid.velocity : Vec3{}));
    body->rigid->setAngularVelocity(
        to_bt(kind == BodyKind::Dynamic ? rigid.angular_velocity : Vec3{}));
    // Equal transforms mean no motion: a body turned kinematic would otherwise get a velocity from
    // a stale previous transform.
    body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
  });
}

void PhysicsWorld::set_layers_collide(int a, int b, bool collide) {
  Impl& w = *impl_;
  a &= kLayerCount - 1;
  b &= kLayerCount - 1;
  if (layers_collide(a, b) == collide) return;
  if (collide) {
    // Both rows change together, which keeps the table symmetric: joining layers 1 and 3 sets bit
    // 3 in row 1 and bit 1 in row 3.
    w.layer_masks[a] |= layer_bit(b);
    w.layer_masks[b] |= layer_bit(a);
  } else {
    w.layer_masks[a] &= ~layer_bit(b);
    w.layer_masks[b] &= ~layer_bit(a);
  }
  // Bodies in the world still carry the old masks, so those on either layer are inserted again.
  for (auto& body : w.slots)
    if (body && (body->layer == a || body->layer == b)) w.reinsert(*body, [] {});
}

bool PhysicsWorld::layers_collide(int a, int b) const {
  return (impl_->layer_masks[a & (kLayerCount - 1)] & layer_bit(b & (kLayerCount - 1))) != 0;
}

void PhysicsWorld::step(float dt) {
  Impl& w = *impl_;
  for (auto& body : w.slots)
    if (body && (body->ghost || body->kind == BodyKind::Dynamic))
      body->step_start = body->object()->getWorldTransform().getOrigin();
  // No substeps: the caller's accumulator decides the step length (the bullet camera scales it).
  w.world.stepSimulation(dt, 0);
  for (auto& body : w.slots) {
    if (!body || !body->in_world) continue;
    auto moved = [&] { return body->object()->getWorldTransform().getOrigin() - body->step_start; };
    if (body->ghost) {
      // The velocity comes from the distance really covered, not the walk asked for: 0.05 units in
      // 0.02 s gives 2.5, and a character held by a wall gets 0. A zero dt gives zero instead of a
      // division.
      body->character_velocity = dt > 0 ? from_bt(moved()) / dt : Vec3{};
      body->character_stepped = true;
      w.ray_tree_update(*body, moved());
    } else if (body->kind == BodyKind::Dynamic && body->rigid->isActive()) {
      w.ray_tree_update(*body, moved());
    }
  }
  // Comes last because its sweeps cast rays through the ray tree, which the loop above has just
  // brought up to date, and start from step_start.
  w.scan_triggers(*this);
}

// The reference stays valid while the world lives, but the next step replaces the list's contents.
const std::vector<TriggerPair>& PhysicsWorld::trigger_enters() const {
  return impl_->enters;
}
const std::vector<TriggerPair>& PhysicsWorld::trigger_exits() const {
  return impl_->exits;
}

Vec3 PhysicsWorld::gravity() const {
  return from_bt(impl_->world.getGravity());
}

void PhysicsWorld::set_gravity(Vec3 gravity) {
  Impl& w = *impl_;
  w.world.setGravity(to_bt(gravity));
  // A resting character must step again, since the new gravity may pull it off its place.
  ++w.changes;
  for (auto& body : w.slots) {
    if (!body || !body->controller) continue;
    // Each controller keeps a gravity of its own, so disabled characters are updated here too.
    body->controller->setGravity(to_bt(gravity));
    // Setting the controller's up axis turns its ghost; keep the capsule upright.
    btTransform t = body->ghost->getWorldTransform();
    t.setRotation(btQuaternion::getIdentity());
    body->ghost->setWorldTransform(t);
  }
}

}  // namespace veldt::physics
