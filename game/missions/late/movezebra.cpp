/*
 * Runs the chase's start and failure around the shared flag d: start clears it, and fail raises it
 * before checking for a win, so a won chase keeps its time running and the panel untouched.
 */
#include "game/missions/late/movezebra.h"

#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void movezebra::describe(Describe<movezebra>& d) {
  describe_zebra(d);
  describe_zebra_end(d);
  d.method("restart", &movezebra::restart);
}

void movezebra::start() {
  d = false;
  world().time().time_scale = 1;
  reset_zebra();
}

void movezebra::fail() {
  d = true;
  if (mission7_chase.won) return;  // the lion's afterzebra::s
  world().time().time_scale = 0;
  show(failp, true);
}

void movezebra::restart() {
  MissionFlow(*this).restart();
}

}  // namespace veldt::game
