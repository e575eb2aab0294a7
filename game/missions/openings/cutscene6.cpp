/*
 * Starts two independent slides after a delay, each repeating every frame.
 */
#include "game/missions/openings/cutscene6.h"

#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

void cutscene6::start() {
  invoke("enemymove", 10);
  invoke("enemymove2", 10);
}

void cutscene6::enemymove() {
  // Scheduled again before the null check, so the step keeps repeating even without hero1 or
  // target2.
  invoke("enemymove", 0);
  if (hero1 && target2) slide(*hero1, *target2, speed);
}

void cutscene6::enemymove2() {
  invoke("enemymove2", 0);
  if (target1) slide(object(), *target1, speed);
}

}  // namespace veldt::game
