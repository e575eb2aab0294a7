/*
 * Adds the arrival failure and the counted death to the shared walk. Kills go through movelion3,
 * so they add to that class's tally.
 */
#include "game/missions/early/l3movelion3.h"

#include "game/missions/common/mission_steps.h"
#include "game/missions/early/movelion3.h"
#include "game/state/attack_counter.h"

namespace veldt::game {

void l3movelion3::start() {
  reset();
  show(blood, false);
}

void l3movelion3::reach_goal() {
  // Asked again on each frame spent on the goal.
  if (attack_counter_acts()) invoke("fail", 0);
}

void l3movelion3::dead() {
  fall(0.5f);
  movelion3::count_kill(blood);
}

void l3movelion3::fail() {
  show(failpanel, true);
}

}  // namespace veldt::game
