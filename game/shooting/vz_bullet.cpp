/*
 * Flies a bullet and finds what it strikes with raycasts along its path. start tests the stretch
 * before the muzzle and, if that is clear, looks ahead for a hit zone to tell the camera preset;
 * each fixed step then steers, casts back over the stretch just flown and looks ahead again.
 * hit_ray picks and orders the hits, and strike applies each one: force, particles, messages and
 * the count that spends the bullet. hittedList carries over between rays, so overlapping rays do
 * not strike a collider twice. A spent bullet stays in the world for DestroyDuration but casts no
 * more.
 */
#include "game/shooting/vz_bullet.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/res/log.h"
#include "engine/view/line_renderer.h"
#include "engine/view/visual.h"
#include "game/shooting/hit_reactions.h"
#include "game/shooting/spawn.h"
#include "game/shooting/text_form.h"
#include "game/shooting/vz_action_camera.h"
#include "game/shooting/vz_action_preset.h"
#include "game/shooting/vz_bullet_hiter.h"
#include "game/shooting/vz_sniper_kit.h"
#include "game/state/vz_environment.h"

namespace veldt::game {

namespace {

// The hit ray skips layers 2, 4, 26, 27 and 29; the look-ahead skips layer 2 only.
constexpr physics::LayerMask kHitLayers = Physics::all_but({2, 4, 26, 27, 29});
constexpr physics::LayerMask kDetectLayers = Physics::all_but({2});

bool contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

bool has_text(const std::string& name, const char* text) {
  return name.find(text) != std::string::npos;
}

}  // namespace

void Vz_Bullet::describe(Describe<Vz_Bullet>& d) {
  d.field("ParticleHit", &Vz_Bullet::ParticleHit)
      .field("Blood", &Vz_Bullet::Blood)
      .field("ParticleSticky", &Vz_Bullet::ParticleSticky)
      .field("Homing", &Vz_Bullet::Homing)
      .field("Damage", &Vz_Bullet::Damage)
      .field("DamageMethodName", &Vz_Bullet::DamageMethodName)
      .field("DoHitMethodName", &Vz_Bullet::DoHitMethodName)
      .field("MuzzleVelocity", &Vz_Bullet::MuzzleVelocity)
      .field("LifeTime", &Vz_Bullet::LifeTime)
      .field("DestroyDuration", &Vz_Bullet::DestroyDuration)
      .field("HitForce", &Vz_Bullet::HitForce)
      .field("HitCountMax", &Vz_Bullet::HitCountMax)
      .field("DestroyWhenHit", &Vz_Bullet::DestroyWhenHit)
      .field("RunningRaylength", &Vz_Bullet::RunningRaylength)
      .field("FirstRaylength", &Vz_Bullet::FirstRaylength)
      .field("DetectorLength", &Vz_Bullet::DetectorLength)
      .field("IgnoreTag", &Vz_Bullet::IgnoreTag)
      .field("DestroyerTag", &Vz_Bullet::DestroyerTag)
      .field("WindSpeed", &Vz_Bullet::WindSpeed)
      .field("lineRenderer", &Vz_Bullet::lineRenderer)
      .field("hited", &Vz_Bullet::hited)
      .field("firsthited", &Vz_Bullet::firsthited)
      .field("destroyed", &Vz_Bullet::destroyed)
      .field("pointShoot", &Vz_Bullet::pointShoot)
      .field("initialPosition", &Vz_Bullet::initialPosition)
      .field("initialVelocity", &Vz_Bullet::initialVelocity)
      .field("initialDirection", &Vz_Bullet::initialDirection)
      .field("targetLocked", &Vz_Bullet::targetLocked)
      .field("targetLockedOffset", &Vz_Bullet::targetLockedOffset)
      .field("runningmMagnitude", &Vz_Bullet::runningmMagnitude)
      .field("latestPosition", &Vz_Bullet::latestPosition)
      .field("hitcount", &Vz_Bullet::hitcount)
      .field("targetdetected", &Vz_Bullet::targetdetected);
}

// Wind is copied once, so a later change does not reach a bullet in flight. The environment is
// held statically and may already be destroyed, hence the check. initialPosition must be set here,
// as the muzzle ray and the angle test start from it.
void Vz_Bullet::awake() {
  Vz_Environment* env = Vz_SniperKit::Environment;
  if (env && !env->object().destroyed()) WindSpeed = env->WindSpeed;
  rigidBodyComp = object().get_component<Rigidbody>();
  targetLocked = nullptr;
  initialPosition = object().position();
  if (auto* camera = world().find_component<Vz_ActionCamera>()) {
    actionPreset = camera->GetPresets();
    if (actionPreset) actionPreset->Shoot(object());
  }
  if (auto* visual = object().get_component<Visual>()) visual->set_enabled(true);
}

void Vz_Bullet::start() {
  SceneObject& self = object();
  initialVelocity = self.forward() * MuzzleVelocity;
  initialDirection = self.forward();
  pointShoot = latestPosition = self.position();
  // Without drag, gravity and wind are what bends the flight, which is what predict_trajectory
  // assumes.
  if (rigidBodyComp) {
    rigidBodyComp->mass = 1;
    rigidBodyComp->drag = 0;
    rigidBodyComp->angularDrag = 0;
  }
  hited = firsthited = destroyed = false;
  // The flags are cleared before this call because strike sets them. When nothing is struck at the
  // muzzle, a bullet under gravity is predicted along its arc and any other along a straight line.
  if (!hit_ray(true)) {
    if (rigidBodyComp && rigidBodyComp->useGravity) {
      predict_trajectory();
    } else {
      look_ahead(DetectorLength, false);
    }
  }
  world().destroy(&self, LifeTime);
  if (rigidBodyComp) rigidBodyComp->set_velocity(initialVelocity);
  self.set_rotation(Quat::look_rotation(initialVelocity));
}

void Vz_Bullet::fixed_update() {
  SceneObject& self = object();
  if (rigidBodyComp) {
    // Homing replaces the whole velocity each step, dropping what gravity and wind had added, and
    // keeps the speed at MuzzleVelocity.
    if (targetLocked && Homing)
      rigidBodyComp->set_velocity(
          normalized(targetLocked->position() + targetLockedOffset - self.position()) *
          MuzzleVelocity);
    // Wind acts as an acceleration: 5 units over a step of 0.02 adds 0.1 to the velocity.
    Vec3 v = rigidBodyComp->velocity() + WindSpeed * world().time().fixed_delta;
    rigidBodyComp->set_velocity(v);
    if (length_squared(v) > 0) self.set_rotation(Quat::look_rotation(v));
  }
  if (!destroyed) {
    hit_ray(false);
    if (!hited) look_ahead(RunningRaylength, true);
  }
  if (stop_point_) end_trigger_past_stop_point();
  // Stored last, so that update measures how far the bullet has moved since this step; hit_ray
  // uses that as its length.
  latestPosition = self.position();
}

// A spent bullet flies on until its removal, but its trigger (which the wolves' volumes see)
// ends where the strike that spent it struck: it is switched off at the first step that starts
// at or past that point, so it enters nothing beyond the stretch its last ray covered.
void Vz_Bullet::end_trigger_past_stop_point() {
  auto* trigger = object().get_component<Collider>();
  if (!trigger || !trigger->enabled()) return;
  Vec3 heading = rigidBodyComp ? rigidBodyComp->velocity() : object().forward();
  // A dot product of zero or less means that the stop point is level with the bullet or behind it.
  if (dot(*stop_point_ - object().position(), heading) <= 0) trigger->set_enabled(false);
}

void Vz_Bullet::update() {
  runningmMagnitude = distance(latestPosition, object().position());
  if (runningmMagnitude <= 0) runningmMagnitude = 0.2f;
}

// The collider must not be null; hit_ray checks that first.
bool Vz_Bullet::qualifies(const RaycastHit& hit) const {
  Collider* c = hit.collider;
  // Within 60 degrees of the firing line, as seen from the muzzle.
  if (dot(normalized(hit.point - initialPosition), initialDirection) <= 0.5f) return false;
  if (contains(IgnoreTag, c->object().tag)) return false;
  return &c->object() != &object();
}

// Returns whether anything was struck. Hits are filtered and claimed first, then struck from
// nearest to farthest from the muzzle, since the query's order is not relied on.
bool Vz_Bullet::hit_ray(bool first) {
  SceneObject& self = object();
  Vec3 dir, origin;
  float len;
  if (first) {
    origin = initialPosition;
    dir = initialDirection;
    len = std::max(FirstRaylength, 2.0f);
  } else {
    dir = normalized(rigidBodyComp ? rigidBodyComp->velocity() : self.forward());
    // At least two units are covered, however short the last move. A bullet that moved 8 units
    // casts from 8 units behind itself up to where it is now.
    len = std::max(runningmMagnitude, 2.0f);
    origin = self.position() - dir * len;  // the stretch just flown, ending at the bullet
  }
  if (lineRenderer) {
    SceneObject* line = spawn(*lineRenderer, origin, Quat::identity());
    if (auto* lr = line->get_component<LineRenderer>()) {
      lr->set_point_count(2);
      lr->set_point(0, origin);
      lr->set_point(1, origin + dir * len);
    }
    line->name = "laser " + float_text(len) + " direction " + vec3_text(dir);
    world().destroy(line, 10);
  }
  std::vector<RaycastHit> hits = Physics::raycast_all(world(), origin, dir, len, kHitLayers);
  std::vector<casthit> candidates;
  for (size_t i = 0; i < hits.size(); ++i) {
    Collider* c = hits[i].collider;
    if (!c || !qualifies(hits[i])) continue;
    if (std::find(hittedList.begin(), hittedList.end(), c) != hittedList.end()) continue;
    // Claimed now, even if the loop below stops before reaching it.
    hittedList.push_back(c);
    // The index leads back to the full hit after sorting.
    candidates.push_back({int(i), distance(initialPosition, hits[i].point), c->object().name});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const casthit& a, const casthit& b) { return a.distance < b.distance; });
  int taken = 0;
  for (const casthit& ch : candidates) {
    // With HitCountMax at 2 and three candidates, the two nearest are struck and the third is
    // passed over.
    if (hitcount >= HitCountMax) break;
    strike(hits[size_t(ch.index)], dir, first);
    ++taken;
  }
  // Reached once per bullet, since fixed_update casts no ray after destroyed is set. The preset is
  // told before the removal is scheduled.
  if (destroyed) {
    if (actionPreset) actionPreset->OnBulletDestroy();
    world().destroy(&self, DestroyDuration);
  }
  return taken > 0;
}

// Requires a hit with a collider. Reactions, messages and particles all belong to this one strike,
// and the count goes up after the messages, so receivers still see the number of earlier strikes.
void Vz_Bullet::strike(const RaycastHit& hit, Vec3 direction, bool first) {
  Collider& collider = *hit.collider;
  SceneObject& struck = collider.object();
  if (first) {
    firsthited = true;
  } else {
    hited = true;
  }
  targetLocked = nullptr;
  if (Rigidbody* body = collider.attached_rigidbody()) body->add_force(direction * float(HitForce));

  SceneObject* particle = nullptr;
  SceneObject* flow = nullptr;
  float particle_life = 3, flow_life = 3;
  if (auto* zone = struck.get_component<Vz_BulletHiter>()) {
    particle_life = zone->ParticleLifeTime;
    flow_life = zone->ParticleParticleFlowLifeTime;
    if (zone->ParticleHit) {
      // Kept on purpose, odd as it is: a hit on a zone with its own particle writes this very
      // line to the platform log, which the scenario dumps carry.
      log_line("djsabidsabduasbdoua");
      particle = spawn(*zone->ParticleHit, hit.point, struck.rotation());
    }
    if (zone->ParticleFlow)
      flow = spawn(*zone->ParticleFlow, object().position(), struck.rotation(), &object());
    // firsthited was set above for a muzzle strike, so the preset hears of a hit only if the
    // muzzle ray struck nothing.
    if (actionPreset && !firsthited) actionPreset->TargetHited(object(), *zone, hit.point);
    zone->OnHit(hit, *this);
  } else if (ParticleHit) {
    // Reached for objects without a hit zone, and then only if ParticleHit is set.
    dispatch(hit, particle);
  }
  for (const HitReaction& r : HitReactions::rows())
    if (r.when == HitReaction::When::every_strike && r.matches(struck)) r.call(struck);
  log_line(struck.name);
  // Must come before the messages: ShotTally's DoHit reads the strike from here.
  last_strike_ = {&struck, hit.point, hit.normal};
  struck.send_message_upwards(DamageMethodName, float(Damage));
  object().send_message_upwards(DoHitMethodName);

  if (particle) {
    // A zero normal gives no direction to face, so the particle then keeps the struck object's
    // rotation.
    if (length_squared(hit.normal) > 0) particle->set_rotation(Quat::look_rotation(hit.normal));
    if (ParticleSticky) particle->set_parent(&struck);
    world().destroy(particle, particle_life);
  }
  if (flow) world().destroy(flow, flow_life);

  ++hitcount;
  if (DestroyWhenHit || hitcount >= HitCountMax || contains(DestroyerTag, struck.tag)) {
    // One ray can strike more after the bullet is spent, as hit_ray stops on the count alone; the
    // first spending strike fixes the stop point.
    if (!destroyed) stop_point_ = hit.point;
    destroyed = true;
  }
}

// Runs the reactions meant for objects without a zone. `particle` is set only for blood, and
// strike then turns it, may attach it and removes it.
void Vz_Bullet::dispatch(const RaycastHit& hit, SceneObject*& particle) {
  SceneObject& struck = hit.collider->object();
  for (const HitReaction& r : HitReactions::rows()) {
    if (r.when != HitReaction::When::without_zone || !r.matches(struck)) continue;
    if (!r.log.empty()) log_line(r.log);
    r.call(struck);
  }
  if (has_text(struck.name, "Human") && Blood)
    particle = spawn(*Blood, hit.point, struck.rotation());
}

// Reports hit zones straight ahead to the preset. The look from the muzzle reports each zone on
// the ray; in flight just one is reported, guarded by targetdetected. After a muzzle strike
// nothing is reported.
void Vz_Bullet::look_ahead(float length, bool running) {
  SceneObject& self = object();
  for (const RaycastHit& hit :
       Physics::raycast_all(world(), self.position(), self.forward(), length, kDetectLayers)) {
    Collider* c = hit.collider;
    if (!c || contains(IgnoreTag, c->object().tag) || &c->object() == &self) continue;
    auto* zone = c->object().get_component<Vz_BulletHiter>();
    if (!zone || !actionPreset || firsthited) continue;
    if (!running) {
      actionPreset->FirstDetected(self, *zone, hit.point);
    } else if (!targetdetected) {
      actionPreset->TargetDetected(self, *zone, hit.point);
      targetdetected = true;
      targetLocked = nullptr;  // homing ends
    }
  }
}

void Vz_Bullet::predict_trajectory() {
  Vec3 g = Physics::gravity(world());
  float speed = length(initialVelocity);
  if (speed <= 0) return;
  // At speed 400 a step lasts 0.0025 seconds, so a DetectorLength of 300 makes 300 steps and looks
  // about 300 units along the arc.
  float dt = 1 / speed;  // each step covers about one unit
  int steps = int(DetectorLength);
  if (steps < 1) return;
  // The flight's points one step apart, then every one-unit ray between them in one query.
  std::vector<Vec3> points;
  points.reserve(size_t(steps) + 1);
  points.push_back(initialPosition);
  Vec3 p = initialPosition, v = initialVelocity;
  for (int i = 1; i <= steps; ++i) {
    // Gravity's half-step term keeps the points on the curve; wind enters through the velocity.
    p = p + v * dt + g * (0.5f * dt * dt);
    v += (g + WindSpeed) * dt;
    points.push_back(p);
  }
  // Returning true goes on along the path, false ends it. With a preset the search ends at the
  // first zone; without one it goes on, and a later zone replaces the locked target.
  Physics::raycast_path(world(), points, 1, kDetectLayers, [&](size_t, const RaycastHit& hit) {
    if (!hit.collider) return true;
    SceneObject& target = hit.collider->object();
    auto* zone = target.get_component<Vz_BulletHiter>();
    if (!zone) return true;
    targetLocked = &target;
    // Kept relative to the target, so homing still aims at the predicted spot after the target has
    // moved.
    targetLockedOffset = hit.point - target.position();
    if (actionPreset && !firsthited) {
      actionPreset->FirstDetected(object(), *zone, hit.point);
      return false;
    }
    return true;
  });
}

}  // namespace veldt::game
