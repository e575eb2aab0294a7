/*
 * Reports a bullet's life to the mission's statistics and the shot replay: the shot on waking,
 * each struck creature in DoHit, and the bullet's end on destruction. DoHit reads the strike from
 * the bullet beside it, so the bullet must have recorded it first.
 */
#include "game/shooting/shot_tally.h"

#include "engine/core/world.h"
#include "game/shooting/attempt_stats.h"
#include "game/shooting/creature.h"
#include "game/shooting/death_watch.h"
#include "game/shooting/shot_replay.h"
#include "game/shooting/vz_bullet.h"

namespace veldt::game {

void ShotTally::describe(Describe<ShotTally>& d) {
  d.method("DoHit", &ShotTally::DoHit);
}

void ShotTally::awake() {
  stats_ = AttemptStats::of(world());
  if (stats_) stats_->shot_fired();
  if (ShotReplay* replay = ShotReplay::of(world())) replay->shot_fired(object());
}

void ShotTally::on_destroy() {
  if (ShotReplay* replay = ShotReplay::of(world())) replay->bullet_gone(object());
}

void ShotTally::DoHit() {
  auto* bullet = object().get_component<Vz_Bullet>();
  if (!stats_ || !bullet || !bullet->last_strike().object) return;
  const Vz_Bullet::Strike& strike = bullet->last_strike();
  if (!is_creature(*strike.object)) return;
  // The last argument is true just for the first creature this bullet strikes: of two in a row,
  // the first gets true, the second false. DeathWatch is added at most once per creature.
  if (stats_->creature_struck(*strike.object, strike.point,
                              distance(bullet->pointShoot, strike.point), !struck_animal_) &&
      !strike.object->get_component<DeathWatch>())
    strike.object->add_component<DeathWatch>();
  struck_animal_ = true;
  if (ShotReplay* replay = ShotReplay::of(world()))
    replay->animal_struck(object(), *strike.object, strike.point);
}

}  // namespace veldt::game
