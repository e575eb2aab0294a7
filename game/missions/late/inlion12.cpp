/*
 * Ends the hold-out when the scheduled scuccess() passes may_succeed(): it freezes game time,
 * marks the win and shows the panel.
 */
#include "game/missions/late/inlion12.h"

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void inlion12::describe(Describe<inlion12>& d) {
  // The constructor hands this same spelling to SurvivalDirector, so the string there, here and in
  // method() must change together.
  d.schedules({"scuccess"});
  describe_director(d, "sucs");
  describe_clock(d);
  d.method("scuccess", &inlion12::scuccess);
}

// Kept: the same marker as mission 11.
void inlion12::scuccess() {
  if (!may_succeed()) return;
  world().time().time_scale = 0;
  MissionFlow(*this).mark_success();
  show(sucs, true);
  once = true;
}

void inlion12::next() {
  MissionFlow(*this).next();
}

void inlion12::main() {
  MissionFlow(*this).main();
}

void inlion12::restart() {
  MissionFlow(*this).restart();
}

}  // namespace veldt::game
