/*
 * Reports a walker's death to the count shared through movel3, and turns its arrival into the fail
 * panel with time stopped.
 */
#include "game/missions/early/movel2.h"

#include "game/missions/common/mission_steps.h"
#include "game/missions/early/movel3.h"

namespace veldt::game {

void movel2::start() {
  world().time().time_scale = 1;
  reset();
  show(fail, false);
}

void movel2::reach_goal() {
  world().time().time_scale = 0;
  show(fail, true);
}

void movel2::dead() {
  ++movel3::deadcount;
  fall(0.5f);
}

}  // namespace veldt::game
