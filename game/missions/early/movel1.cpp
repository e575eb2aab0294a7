/*
 * Both ends of this walker, reaching its goal and dying, go through lose(), which shows the fail
 * panel and stops the clock that start() set running.
 */
#include "game/missions/early/movel1.h"

#include "game/missions/common/mission_steps.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void movel1::start() {
  world().time().time_scale = 1;
  reset();
  show(fail, false);
}

void movel1::reach_goal() {
  lose();
}

void movel1::dead() {
  fall(0.5f);
  lose();
}

void movel1::lose() {
  show(Player, false);
  show(fail, true);
  world().time().time_scale = 0;
}

void movel1::restart() {
  MissionFlow(*this).restart();
}

void movel1::main() {
  MissionFlow(*this).main();
}

}  // namespace veldt::game
