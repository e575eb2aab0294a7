/*
 * Finishes the mission in success(), which does nothing unless may_succeed() allows it; next, main
 * and restart go straight to MissionFlow.
 */
#include "game/missions/late/inslion10.h"

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void inslion10::describe(Describe<inslion10>& d) {
  d.schedules({"success"});
  describe_director(d, "succes");
  // Player is inherited, so its member pointer has the base class's type; naming the field type
  // lets it convert to inslion10's.
  d.field<SceneObject*>("Player", &inslion10::Player);
  describe_clock(d);
  d.method("success", &inslion10::success);
}

void inslion10::success() {
  if (!may_succeed()) return;
  world().time().time_scale = 0;
  MissionFlow(*this).mark_success();
  show(sucs, true);
  show(Player, false);
  once = true;
}

void inslion10::next() {
  MissionFlow(*this).next();
}

void inslion10::main() {
  MissionFlow(*this).main();
}

void inslion10::restart() {
  MissionFlow(*this).restart();
}

}  // namespace veldt::game
