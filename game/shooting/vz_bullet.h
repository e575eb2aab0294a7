#pragma once
// A flying bullet: a physics body at muzzle velocity, pushed by the wind, that finds what it
// strikes by casting rays (once along the firing line, then back over each step's flight).
// Struck colliders are taken nearest first, each once; a hit zone gets the generic treatment,
// any other collider the dispatch table of animal reactions.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class Collider;
class Rigidbody;
struct RaycastHit;
}  // namespace veldt

namespace veldt::game {

class Vz_ActionPreset;
class Vz_BulletHiter;

// A candidate of one hit ray, sorted nearest first.
struct casthit {
  int index = 0;
  float distance = 0;
  std::string name;
};

class Vz_Bullet : public Component {
  VELDT_COMPONENT(Vz_Bullet)
 public:
  SceneObject* ParticleHit = nullptr;
  SceneObject* Blood = nullptr;
  bool ParticleSticky = false;
  bool Homing = true;
  int Damage = 10;
  std::string DamageMethodName = "ApplyDamage";
  std::string DoHitMethodName = "DoHit";
  float MuzzleVelocity = 790;
  float LifeTime = 3;
  float DestroyDuration = 2;
  int HitForce = 3000;
  int HitCountMax = 10;
  bool DestroyWhenHit = true;
  float RunningRaylength = 40;
  float FirstRaylength = 20;
  float DetectorLength = 2000;
  std::vector<std::string> IgnoreTag{"Player"};
  std::vector<std::string> DestroyerTag{"scene"};
  Vec3 WindSpeed;
  SceneObject* lineRenderer = nullptr;

  bool hited = false;
  bool firsthited = false;
  bool destroyed = false;
  Vz_ActionPreset* actionPreset = nullptr;
  Vec3 pointShoot;
  Vec3 initialPosition;
  Vec3 initialVelocity;
  Vec3 initialDirection;
  std::vector<Collider*> hittedList;
  SceneObject* targetLocked = nullptr;
  Vec3 targetLockedOffset;
  Rigidbody* rigidBodyComp = nullptr;
  float runningmMagnitude = 0;
  Vec3 latestPosition;
  int hitcount = 0;
  bool targetdetected = false;

  // Where the bullet struck last: the object, the point and the surface normal. Set before
  // DoHit is sent, for the impact cue; none of the bullet's rules reads it.
  struct Strike {
    SceneObject* object = nullptr;
    Vec3 point, normal;
  };
  const Strike& last_strike() const { return last_strike_; }

  static void describe(Describe<Vz_Bullet>& d);

  void awake() override;
  void start() override;
  void fixed_update() override;
  void update() override;

 private:
  Strike last_strike_;
  // Where the strike that spent the bullet struck; its trigger ends there.
  std::optional<Vec3> stop_point_;

  bool hit_ray(bool first);
  void strike(const RaycastHit& hit, Vec3 direction, bool first);
  void dispatch(const RaycastHit& hit, SceneObject*& particle);
  void look_ahead(float length, bool running);
  void predict_trajectory();
  bool qualifies(const RaycastHit& hit) const;
  void end_trigger_past_stop_point();
};

}  // namespace veldt::game
