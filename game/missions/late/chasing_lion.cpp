#include "game/missions/late/chasing_lion.h"

#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"

namespace veldt::game {

namespace {
// Scene units per game second: a steady run, with a sprint on legs 11 and 14.
float leg_speed(int leg) {
  return leg == 11 || leg == 14 ? 10.0f : 3.0f;
}
}  // namespace

void ChasingLion::reset_lion() {
  isdead = false;
  count = 0;
  clear_reached();
}

void ChasingLion::set_pose(bool gethit, bool running, bool death) {
  if (!l) return;
  l->set_bool("gethit", gethit);
  l->set_bool("run", running);
  l->set_bool("death", death);
}

void ChasingLion::update() {
  if (isdead) return;
  mark_reached(object());
  step_leg(object(), leg_speed);
  after_walk();
}

void ChasingLion::run() {
  // Mended: the flinch of the killing hit falls due after the death pose, which holds.
  if (isdead) return;
  set_pose(false, true, false);
}

void ChasingLion::dead() {
  set_pose(false, false, true);
  invoke("success", 1);
}

}  // namespace veldt::game
