/*
 * Paces the pig each frame until death raises dead, after which update does nothing.
 */
#include "game/missions/late/pigmove.h"

#include "engine/anim/animator_rig.h"
#include "game/missions/common/pacing.h"

namespace veldt::game {

void pigmove::describe(Describe<pigmove>& d) {
  d.field("target1", &pigmove::target1)
      .field("target2", &pigmove::target2)
      .field("targ2", &pigmove::targ2)
      .field("targ1", &pigmove::targ1)
      .field("pig", &pigmove::pig)
      .field("dis2", &pigmove::dis2)
      .field("dis1", &pigmove::dis1)
      .field("dead", &pigmove::dead)
      .method("death", &pigmove::death);
}

void pigmove::start() {
  // With targ2 false, pace heads for target2 first.
  targ2 = targ1 = dead = false;
}

void pigmove::update() {
  if (!dead) pace(*this, {target1, target2, targ2, targ1, dis2, dis1});
}

void pigmove::death() {
  // Raised before the rig check, so a pig without a rig still stops.
  dead = true;
  if (!pig) return;
  pig->set_bool("idle", false);
  pig->set_bool("death", true);
}

}  // namespace veldt::game
