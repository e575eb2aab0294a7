/*
 * Switches the lion's animator from walking to running at the start, then steps its object toward
 * target in every frame while reach is unset.
 */
#include "game/missions/late/l12move.h"

#include "engine/anim/animator_rig.h"
#include "game/missions/common/mission_steps.h"

namespace veldt::game {

void l12move::describe(Describe<l12move>& d) {
  d.field("target", &l12move::target)
      .field("reach", &l12move::reach)
      .field("lion", &l12move::lion)
      .field("mag", &l12move::mag);
}

void l12move::start() {
  reach = false;
  if (!lion) return;
  lion->set_bool("walk", false);
  lion->set_bool("run", true);
}

void l12move::update() {
  if (reach || !target) return;
  // Measured before the step, so mag holds the distance at the start of this frame's move.
  mag = distance(object().position(), target->position());
  step_towards(object(), target->position(), 2, true);
}

}  // namespace veldt::game
