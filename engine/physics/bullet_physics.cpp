/*
 * Keeps the bodies of a PhysicsWorld and the scene's components in step, in both directions. Each
 * collider caches what the world was last given, and sync() pushes only the differences;
 * write_back() refreshes the cached pose after a step, so simulated motion is not mistaken for a
 * script's move. A collider and a rigid body on one object link up in whichever order they
 * register, and sync_kind() chooses the body kind from that link. Rigid bodies without a collider
 * have no body in the world and are integrated here by hand.
 */
#include "engine/physics/bullet_physics.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/world.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/world/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace veldt {

using physics::BodyKind;

namespace {

bool same_pose(const physics::Pose& a, const physics::Pose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

physics::Pose pose_of(const SceneObject& o) {
  return {o.position(), o.rotation()};
}

// Comparing two keys tells whether a shape has to be replaced without building it first, so a
// shape input missing from the key would go unnoticed.
std::array<float, 11> shape_key(const Collider& c, const std::array<float, 5>& params) {
  Vec3 s = c.object().lossy_scale();
  return {c.center.x, c.center.y, c.center.z, params[0], params[1], params[2],
          params[3],  params[4],  s.x,        s.y,       s.z};
}

// Scripts of `o` hear that `other` began (or stopped) touching one of its colliders.
void notify(SceneObject& o, Collider& other, bool enter) {
  if (!o.active_in_hierarchy()) return;
  // Goes by index and rereads the size on each pass, because a callback may add components and
  // invalidate iterators.
  for (size_t i = 0; i < o.components().size(); ++i) {
    Component* c = o.components()[i].get();
    if (!c->is_active_and_enabled()) continue;
    if (enter) {
      c->on_trigger_enter(other);
    } else {
      c->on_trigger_exit(other);
    }
  }
}

}  // namespace

BulletPhysics::BulletPhysics(const physics::PhysicsSettings& settings)
    : world_(std::make_unique<physics::PhysicsWorld>(settings)) {}

BulletPhysics::~BulletPhysics() = default;

// Every scene query asks this: a type comparison (the class is final) instead of a cast's
// walk of the class hierarchy.
BulletPhysics* BulletPhysics::of(const World& world) {
  PhysicsBackend* p = world.physics();
  return p && typeid(*p) == typeid(BulletPhysics) ? static_cast<BulletPhysics*>(p) : nullptr;
}

void BulletPhysics::add(Collider& c) {
  const SceneObject& o = c.object();
  physics::BodyDef def;
  def.shape = c.shape();
  def.pose = pose_of(o);
  def.layer = o.layer;
  def.trigger = c.isTrigger;
  // Ray hits and trigger pairs hand this pointer back to be cast to Collider*, so it has to be
  // stored as exactly that type.
  def.user = &c;
  def.kind = c.natural_kind();
  auto* motor = dynamic_cast<CharacterMotor*>(&c);
  if (motor) def.character.jump_speed = motor->jumpSpeed;
  c.physics_ = this;
  // The caches start from the values just put in the definition, so the next sync() finds no
  // difference and an unmoved collider stays static.
  c.pose_ = def.pose;
  c.layer_ = def.layer;
  c.trigger_ = def.trigger;
  c.moved_ = false;
  c.shape_key_ = shape_key(c, c.shape_params());
  c.body_ = world_->add_body(def);
  colliders_.push_back(&c);
  if (motor) motors_.push_back(motor);
  // A rigid body already on the object takes this collider over.
  if (def.kind != BodyKind::Character)
    if (auto* rb = o.get_component<Rigidbody>(); rb && rb->physics_ && !rb->collider_) {
      // Both links are set before sync_kind(), which reads rigidbody_. A rigid body holds one
      // collider, so further colliders on the object stay unlinked.
      rb->collider_ = &c;
      c.rigidbody_ = rb;
      sync_kind(c);
    }
}

void BulletPhysics::remove(Collider& c) {
  if (c.physics_ != this) return;
  // The rigid body stays registered without a collider, so step() moves it through
  // integrate_alone() from then on.
  if (c.rigidbody_) c.rigidbody_->collider_ = nullptr;
  c.rigidbody_ = nullptr;
  world_->remove_body(c.body_);
  c.body_ = {};
  c.physics_ = nullptr;
  std::erase(colliders_, &c);
  std::erase_if(motors_, [&](const CharacterMotor* m) { return m == &c; });
}

void BulletPhysics::add(Rigidbody& rb) {
  if (rb.physics_ == this) return;
  rb.physics_ = this;
  rb.applied_ = rb.def();
  rb.applied_kinematic_ = rb.isKinematic;
  rigidbodies_.push_back(&rb);
  // The first registered collider on the same object that is unlinked and not a character wins.
  for (auto* c : colliders_) {
    if (&c->object() != &rb.object() || c->rigidbody_ || c->natural_kind() == BodyKind::Character)
      continue;
    rb.collider_ = c;
    c->rigidbody_ = &rb;
    sync_kind(*c);
    break;
  }
}

void BulletPhysics::remove(Rigidbody& rb) {
  if (rb.physics_ != this) return;
  if (Collider* c = rb.collider_) {
    c->rigidbody_ = nullptr;
    // With the link gone, the body falls back to kinematic if the scene ever moved it, otherwise
    // to static.
    sync_kind(*c);
  }
  rb.collider_ = nullptr;
  rb.physics_ = nullptr;
  std::erase(rigidbodies_, &rb);
}

void BulletPhysics::set_enabled(Collider& c, bool enabled) {
  if (c.physics_ != this) return;
  world_->set_enabled(c.body_, enabled);
  // Disabled colliders are skipped by sync_transforms(), so changes made in the meantime are
  // pushed now.
  if (enabled) sync(c);
}

void BulletPhysics::sync_kind(Collider& c) {
  if (c.natural_kind() == BodyKind::Character) return;
  Rigidbody* rb = c.rigidbody_;
  BodyKind want = rb ? (rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic)
                     : (c.moved_ ? BodyKind::Kinematic : BodyKind::Static);
  if (world_->kind(c.body_) == want) return;
  world_->set_kind(c.body_, want, rb ? rb->def() : physics::RigidBodyDef{});
  if (rb) {
    // The whole definition went along with the new kind, so it is marked as applied and step()
    // does not send it again.
    rb->applied_ = rb->def();
    rb->applied_kinematic_ = rb->isKinematic;
  }
}

void BulletPhysics::sync(Collider& c) {
  const SceneObject& o = c.object();
  if (o.layer != c.layer_) {
    c.layer_ = o.layer;
    world_->set_layer(c.body_, o.layer);
  }
  if (c.isTrigger != c.trigger_) {
    c.trigger_ = c.isTrigger;
    world_->set_trigger(c.body_, c.isTrigger);
  }
  auto key = shape_key(c, c.shape_params());
  if (key != c.shape_key_) {
    c.shape_key_ = key;
    world_->set_shape(c.body_, c.shape());
  }
  physics::Pose p = pose_of(o);
  if (same_pose(p, c.pose_)) return;
  c.pose_ = p;
  // Colliders start static; the first move makes them kinematic, posed at every step.
  if (!c.moved_) {
    c.moved_ = true;
    sync_kind(c);
  }
  world_->set_pose(c.body_, p);
}

void BulletPhysics::sync_transforms() {
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider& c = *colliders_[i];
    if (c.is_active_and_enabled()) sync(c);
  }
}

void BulletPhysics::sync_if_stale(const World& world) {
  // Two rays in one frame with no step between them sync once; an object moved after the first is
  // not pushed by the second. The frame and step marks start at UINT64_MAX so that the first query
  // syncs.
  const Time& t = world.time();
  if (t.frame == synced_frame_ && steps_ == synced_steps_ && t.in_fixed_step == synced_in_step_)
    return;
  synced_frame_ = t.frame;
  synced_steps_ = steps_;
  synced_in_step_ = t.in_fixed_step;
  sync_transforms();
}

void BulletPhysics::integrate_alone(Rigidbody& rb, float dt) {
  SceneObject& o = rb.object();
  if (!rb.is_active_and_enabled() || rb.isKinematic) {
    // Forces gathered while disabled or kinematic are dropped, or they would all act at once
    // later.
    rb.force_ = rb.torque_ = {};
    return;
  }
  // A mass of zero or less makes forces and torques ineffective, while gravity still applies.
  float inv_mass = rb.mass > 0 ? 1 / rb.mass : 0;
  Vec3 a = rb.force_ * inv_mass + (rb.useGravity ? world_->gravity() : Vec3{});
  // Velocity changes before position: from rest, an acceleration of -10 over 0.02 s gives -0.2,
  // then a move of -0.004.
  rb.velocity_ += a * dt;
  // Drag 2 over 0.02 s keeps 0.96 of the velocity. The clamp stops a large drag times dt from
  // reversing it.
  rb.velocity_ *= std::max(0.0f, 1 - rb.drag * dt);
  o.set_position(o.position() + rb.velocity_ * dt);
  if (rb.freezeRotation) {
    rb.angular_velocity_ = {};
  } else {
    rb.angular_velocity_ += rb.torque_ * inv_mass * dt;
    rb.angular_velocity_ *= std::max(0.0f, 1 - rb.angularDrag * dt);
    // The vector's length is the turn rate in radians per second and its direction the axis; a
    // zero vector has no axis, so the rotation is left alone.
    float speed = length(rb.angular_velocity_);
    if (speed > 0)
      o.set_rotation(Quat::angle_axis(speed * dt * kRad2Deg, rb.angular_velocity_) * o.rotation());
  }
  rb.force_ = rb.torque_ = {};
}

void BulletPhysics::step(float dt) {
  ++steps_;
  // Settings scripts changed since the last step.
  for (auto* rb : rigidbodies_) {
    Collider* c = rb->collider_;
    if (!c) continue;
    // Goes first because a change of kind also hands over and records the full definition, leaving
    // the comparisons below nothing to send.
    if (rb->isKinematic != rb->applied_kinematic_) sync_kind(*c);
    physics::RigidBodyDef d = rb->def();
    physics::BodyId id = c->body_;
    if (d.mass != rb->applied_.mass) world_->set_mass(id, d.mass);
    if (d.drag != rb->applied_.drag) world_->set_drag(id, d.drag);
    if (d.angular_drag != rb->applied_.angular_drag) world_->set_angular_drag(id, d.angular_drag);
    if (d.use_gravity != rb->applied_.use_gravity) world_->set_use_gravity(id, d.use_gravity);
    if (d.freeze_rotation != rb->applied_.freeze_rotation)
      world_->set_freeze_rotation(id, d.freeze_rotation);
    rb->applied_ = d;
  }
  sync_transforms();
  for (CharacterMotor* motor : motors_) {
    if (!motor->is_active_and_enabled()) continue;
    // take_step() uses up the pending moves, so it may run only once per motor and step. A
    // disabled motor is not asked and keeps its moves.
    world_->move_character(motor->body_, motor->take_step(dt));
    if (motor->inputJump) world_->jump_character(motor->body_);
  }
  for (size_t i = 0; i < rigidbodies_.size(); ++i)
    if (!rigidbodies_[i]->collider_) integrate_alone(*rigidbodies_[i], dt);

  world_->step(dt);
  // Precedes the trigger callbacks, so scripts read positions from after the step.
  write_back();
  deliver_triggers();
  synced_steps_ = steps_;  // the world now holds every pose the step produced
  synced_in_step_ = true;
}

void BulletPhysics::write_back() {
  for (auto* c : colliders_) {
    if (!c->is_active_and_enabled()) continue;
    BodyKind kind = world_->kind(c->body_);
    // Static and kinematic bodies follow the scene, so there is nothing to read back. Characters
    // return only their position, which leaves rotation to scripts.
    if (kind != BodyKind::Dynamic && kind != BodyKind::Character) continue;
    SceneObject& o = c->object();
    physics::Pose p = world_->pose(c->body_);
    o.set_position(p.position);
    if (kind == BodyKind::Dynamic) o.set_rotation(p.rotation);
    // What the object now reads, so only a script's move teleports the body.
    c->pose_ = pose_of(o);
  }
}

void BulletPhysics::deliver_triggers() {
  // Takes the pairs by value, so callbacks that change the physics world cannot disturb the list
  // being walked.
  auto deliver = [this](std::vector<physics::TriggerPair> pairs, bool enter) {
    for (const auto& pair : pairs) {
      auto* t = static_cast<Collider*>(pair.trigger_user);
      auto* other = static_cast<Collider*>(pair.other_user);
      if (!t || !other || t->physics_ != this || other->physics_ != this) continue;
      notify(t->object(), *other, enter);
      // Checked again because the first notification may have unregistered either collider.
      if (t->physics_ == this && other->physics_ == this) notify(other->object(), *t, enter);
    }
  };
  deliver(world_->trigger_enters(), true);
  deliver(world_->trigger_exits(), false);
}

}  // namespace veldt
