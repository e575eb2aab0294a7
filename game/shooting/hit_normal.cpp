/*
 * Plays a sound at the struck point, then runs the base handling.
 */
#include "game/shooting/hit_normal.h"

#include "engine/physics/physics.h"

namespace veldt::game {

void Hit_Normal::OnHit(const RaycastHit& hit, Vz_Bullet& bullet) {
  AddAudio(hit.point);
  Vz_BulletHiter::OnHit(hit, bullet);
}

}  // namespace veldt::game
