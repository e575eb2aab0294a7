/*
 * Turns a bullet's strike into damage on the root object, then adds the sound and the base hiter's
 * handling.
 */
#include "game/shooting/hit_body.h"

#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "game/shooting/damage_manager.h"
#include "game/shooting/vz_bullet.h"

namespace veldt::game {

void Hit_Body::start() {
  if (!damageManage && RootObject) damageManage = RootObject->get_component<DamageManager>();
}

void Hit_Body::OnHit(const RaycastHit& hit, Vz_Bullet& bullet) {
  float shot = distance(bullet.pointShoot, hit.point);
  // The product is cut toward zero: damage 25 times 1.5 gives 37.
  if (damageManage) damageManage->ApplyDamage(int(DamageMult * float(bullet.Damage)), shot, Suffix);
  AddAudio(hit.point);
  Vz_BulletHiter::OnHit(hit, bullet);
}

}  // namespace veldt::game
