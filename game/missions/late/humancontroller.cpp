/*
 * Plays a staged meeting of a man and a lion, moving both from this one component. start() sets
 * the two rigs' poses; update() measures the gap, moves the man while it is under 3 units, and
 * then advances the lion toward ltarget.
 */
#include "game/missions/late/humancontroller.h"

#include "engine/anim/animator_rig.h"
#include "game/missions/late/stride.h"

namespace veldt::game {

void humancontroller::describe(Describe<humancontroller>& d) {
  d.field("des", &humancontroller::des)
      .field("human", &humancontroller::human)
      .field("Lion", &humancontroller::Lion)
      .field("target", &humancontroller::target)
      .field("ltarget", &humancontroller::ltarget)
      .field("dead", &humancontroller::dead)
      .field("reach", &humancontroller::reach)
      .field("lion", &humancontroller::lion);
}

void humancontroller::start() {
  if (human) {
    human->set_bool("idle", false);
    human->set_bool("run", false);
    human->set_bool("fire", true);
  }
  reach = false;
  if (lion) {
    lion->set_bool("walk", false);
    lion->set_bool("run", true);
  }
  show(dead, false);
}

void humancontroller::update() {
  // One missing reference stops the whole scene, the lion's run included.
  if (!Lion || !target || !ltarget) return;
  SceneObject& self = object();
  // Taken before this frame's moves, so the zero test below uses this gap and not the one left by
  // the man's step.
  des = distance(self.position(), Lion->position());
  if (des < 3) stride(self, Lion->position(), target->position(), 2);
  // Kept: only a lion standing exactly where the man stands counts.
  if (des == 0) show(dead, true);
  step_towards(*Lion, ltarget->position(), 2, true);
}

}  // namespace veldt::game
