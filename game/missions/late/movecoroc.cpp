/*
 * Moves its object through pace() until death() sets dead, then leaves it where it is and switches
 * the animator to the death pose.
 */
#include "game/missions/late/movecoroc.h"

#include "engine/anim/animator_rig.h"
#include "game/missions/common/pacing.h"

namespace veldt::game {

void movecoroc::describe(Describe<movecoroc>& d) {
  d.field("target1", &movecoroc::target1)
      .field("target2", &movecoroc::target2)
      .field("targ2", &movecoroc::targ2)
      .field("targ1", &movecoroc::targ1)
      .field("dead", &movecoroc::dead)
      .field("crocodile", &movecoroc::crocodile)
      .field("dis2", &movecoroc::dis2)
      .field("dis1", &movecoroc::dis1)
      .method("death", &movecoroc::death);
}

void movecoroc::start() {
  targ2 = targ1 = dead = false;
}

void movecoroc::update() {
  // targ2 stands before targ1 and dis2 before dis1; each pair shares a type, so a swap would still
  // compile.
  if (!dead) pace(*this, {target1, target2, targ2, targ1, dis2, dis1});
}

void movecoroc::death() {
  // Set before the null check, so pacing stops even without an animator.
  dead = true;
  if (!crocodile) return;
  crocodile->set_bool("idle", false);
  crocodile->set_bool("death", true);
}

}  // namespace veldt::game
