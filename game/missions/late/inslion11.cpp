/*
 * Ends mission 11: scuccess() freezes the game, stores the marker and shows the panel when
 * may_succeed() allows it, and the other controls load scenes.
 */
#include "game/missions/late/inslion11.h"

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/missions/early/mission_steps.h"
#include "game/state/keys.h"

namespace veldt::game {

void inslion11::describe(Describe<inslion11>& d) {
  describe_director(d, "sucs");
  describe_clock(d);
  d.method("scuccess", &inslion11::scuccess);
}

void inslion11::scuccess() {
  // A refused call leaves the time scale, the marker, the panel and once as they were, so once is
  // set here only by a win that went through.
  if (!may_succeed()) return;
  world().time().time_scale = 0;
  store_int(world(), keys::kSuccessMarker, 11);
  show(sucs, true);
  once = true;
}

// Unlocks mission 12, as every other mission's next unlocks the following one.
void inslion11::next() {
  store_int(world(), keys::Selection(10), 1);
  world().load_scene("scene12");
}

void inslion11::main() {
  world().load_scene("scene4");
}

void inslion11::restart() {
  world().load_scene("level11gameplay");
}

}  // namespace veldt::game
