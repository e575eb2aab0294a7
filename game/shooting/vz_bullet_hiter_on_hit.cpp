// A zone's own strike step. It reads the bullet, which stands above its zones (it looks them up
// and calls them), so it is apart from the rest of the zone, above both.

#include "game/shooting/vz_bullet_hiter.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/shooting/spawn.h"
#include "game/shooting/vz_bullet.h"

namespace veldt::game {

void Vz_BulletHiter::OnHit(const RaycastHit& hit, Vz_Bullet& bullet) {
  if (!DecayFX) return;
  SceneObject* decay = spawn(*DecayFX, hit.point, Quat::identity());
  Vec3 facing = bullet.object().forward() - bullet.object().up() * 0.2f;
  if (length_squared(facing) > 0) decay->set_rotation(Quat::look_rotation(facing));
  world().destroy(decay, DecayDuration);
}

}  // namespace veldt::game
