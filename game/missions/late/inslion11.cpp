/*
 * Holds the win step of a timed hold-out and forwards next, main and restart to MissionFlow, which
 * gets the component itself to work from.
 */
#include "game/missions/late/inslion11.h"

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void inslion11::describe(Describe<inslion11>& d) {
  d.schedules({"scuccess"});
  describe_director(d, "sucs");
  describe_clock(d);
  d.method("scuccess", &inslion11::scuccess);
}

void inslion11::scuccess() {
  // The guard comes before the freeze, so a refused call leaves the game running.
  if (!may_succeed()) return;
  world().time().time_scale = 0;
  MissionFlow(*this).mark_success();
  show(sucs, true);
  once = true;
}

// Unlocks mission 12, as every other mission's next unlocks the following one.
void inslion11::next() {
  MissionFlow(*this).next();
}

void inslion11::main() {
  MissionFlow(*this).main();
}

void inslion11::restart() {
  MissionFlow(*this).restart();
}

}  // namespace veldt::game
