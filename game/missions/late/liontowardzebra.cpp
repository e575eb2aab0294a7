/*
 * Counts hits on the lion and, past the third, queues dead(), whose success() a second later shows
 * the win unless the zebra's flag already marks the chase as lost.
 */
#include "game/missions/late/liontowardzebra.h"

#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void liontowardzebra::describe(Describe<liontowardzebra>& d) {
  describe_lion(d);
  d.field("scucc", &liontowardzebra::scucc).field("Player", &liontowardzebra::Player);
  describe_lion_calls(d);
  d.method("next", &liontowardzebra::next).method("home", &liontowardzebra::home);
}

void liontowardzebra::start() {
  s = false;
  world().time().time_scale = 1;
  show(scucc, false);
  reset_lion();
}

void liontowardzebra::gethit1() {
  ++count;
  set_pose(true, false, false);
  invoke("run", 0.3f);
  // Hits 1 to 3 only flinch; at the 4th, 4 > 3 sets isdead, so the run() queued above returns
  // without touching the death pose.
  if (count > 3) {
    isdead = true;
    invoke("dead", 0);
  }
}

void liontowardzebra::success() {
  // Raised before the check, so s is set even when the chase was lost.
  s = true;
  if (mission8_chase.failed) return;  // the zebra's z8move::f
  MissionFlow(*this).mark_success();
  show(scucc, true);
  show(Player, false);
  world().time().time_scale = 0;
}

// On to mission 9, whose scene the mission-select page also forms.
void liontowardzebra::next() {
  MissionFlow(*this).next();
}

void liontowardzebra::home() {
  MissionFlow(*this).home();
}

}  // namespace veldt::game
