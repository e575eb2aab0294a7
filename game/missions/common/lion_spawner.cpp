/*
 * Spawns a lion and reschedules itself; a null template skips only the spawn.
 */
#include "game/missions/common/lion_spawner.h"

#include "game/shooting/spawn.h"

namespace veldt::game {

void LionSpawner::ins() {
  if (lion) spawn(*lion, object().position(), Quat{});
  invoke("ins", cadence_);
}

}  // namespace veldt::game
