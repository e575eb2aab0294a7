#include "game/shooting/impact_cue.h"

#include "engine/core/world.h"
#include "engine/view/visual.h"
#include "game/shooting/creature.h"
#include "game/shooting/spawn.h"
#include "game/shooting/vz_bullet.h"

namespace veldt::game {

namespace {

// What a bullet sounds like on what it struck, by the look of it: stone rings and whines off,
// wood knocks, anything else is earth.
const char* surface_sound(const SceneObject& struck) {
  for (const SceneObject* o = &struck; o; o = o->parent()) {
    if (auto* visual = o->get_component<Visual>()) {
      if (visual->model == "rock") return "impact_rock";
      if (visual->model == "tree") return "impact_wood";
    }
  }
  return "impact_ground";
}

}  // namespace

void ImpactCue::describe(Describe<ImpactCue>& d) {
  d.field("Dust", &ImpactCue::Dust)
      .field("Blood", &ImpactCue::Blood)
      .field("Lifetime", &ImpactCue::Lifetime)
      .field("HitSound", &ImpactCue::HitSound)
      .method("DoHit", &ImpactCue::DoHit);
}

void ImpactCue::DoHit() {
  auto* bullet = object().get_component<Vz_Bullet>();
  if (!bullet || !bullet->last_strike().object) return;
  const Vz_Bullet::Strike& strike = bullet->last_strike();
  const bool creature = is_creature(*strike.object);
  SceneObject* cue = creature ? Blood : Dust;
  if (cue) {
    // Sprays back out of the surface, toward where the shot came from.
    Quat facing =
        length_squared(strike.normal) > 0 ? Quat::look_rotation(strike.normal) : Quat::identity();
    world().destroy(spawn(*cue, strike.point, facing), Lifetime);
  }
  if (creature && !HitSound.empty()) world().audio().play(HitSound, strike.point, true, 1);
  if (!creature) world().audio().play(surface_sound(*strike.object), strike.point, true, 1);
}

}  // namespace veldt::game
