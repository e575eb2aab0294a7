/*
 * Polls the animal each frame and reports its death once to the statistics and the replay; removal
 * counts as death if none was reported before.
 */
#include "game/shooting/death_watch.h"

#include "engine/core/world.h"
#include "game/shooting/attempt_stats.h"
#include "game/shooting/creature.h"
#include "game/shooting/shot_replay.h"

namespace veldt::game {

void DeathWatch::update() {
  if (!reported_ && looks_dead(object())) report();
}

void DeathWatch::on_destroy() {
  // Told of every removal, even after a reported death.
  if (ShotReplay* replay = ShotReplay::of(world())) replay->animal_gone(object());
  if (!reported_) report();
}

void DeathWatch::report() {
  reported_ = true;
  if (AttemptStats* stats = AttemptStats::of(world())) stats->creature_died(object().id());
  if (ShotReplay* replay = ShotReplay::of(world())) replay->animal_died(object());
}

}  // namespace veldt::game
