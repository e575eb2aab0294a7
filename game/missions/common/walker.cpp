/*
 * Moves a walker toward its goal each frame and turns hits into delayed run and dead calls. The
 * isdead flag is set at the killing hit, before dead runs, so walking stops at once.
 */
#include "game/missions/common/walker.h"

#include "engine/anim/animator_rig.h"
#include "game/missions/common/mission_steps.h"

namespace veldt::game {

void Walker::reset() {
  isrun = isdead = false;
  count = 0;
}

void Walker::update() {
  walk();
  if (at_goal()) reach_goal();
}

void Walker::walk() {
  if (isdead || !goal) return;
  step_towards(object(), goal->position(), isrun ? gait_.run_pace : gait_.walk_pace,
               gait_.faces_goal);
}

bool Walker::at_goal() const {
  return stands_on(object(), goal);
}

void Walker::gethit1() {
  // Mended: a carcass struck again stays down (no flinch, no run pose on a dead animal).
  if (isdead) return;
  ++count;
  pose(false, true, false, false);
  invoke("run", gait_.run_delay);
  // The run call stays scheduled on the killing hit too: with a run_delay of 0.3, the run pose
  // shows at 0.3 s and dead follows at 0.5 s.
  if (count == gait_.hits_to_kill) {
    isdead = true;
    invoke("dead", 0.5f);
  }
}

void Walker::run() {
  pose(false, false, true, false);
  isrun = true;
}

void Walker::pose(bool walk, bool hit, bool run, bool death) {
  apply_pose(l3, {{"walk", walk}, {"hit", hit}, {"run", run}, {"death", death}});
}

void Walker::fall(float speed) {
  if (l3) l3->speed = speed;
  pose(false, false, false, true);
}

}  // namespace veldt::game
