/*
 * Sends both the arrival at the goal and the animal's death to lose(), which freezes the game
 * behind the fail panel; start() sets time running again.
 */
#include "game/missions/early/movel1.h"

#include "game/missions/early/mission_steps.h"
#include "game/state/keys.h"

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
  world().load_scene("level5gameplay");
}

void movel1::main() {
  world().load_scene(scenes::kMenu);
}

}  // namespace veldt::game
