/*
 * Ends mission 10: success() freezes the game, stores the marker and swaps the player for the
 * success panel when may_succeed() allows it, and the other controls load the next, the menu or
 * the same scene.
 */
#include "game/missions/late/inslion10.h"

#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/missions/early/mission_steps.h"
#include "game/state/keys.h"

namespace veldt::game {

void inslion10::describe(Describe<inslion10>& d) {
  describe_director(d, "succes");
  d.field<SceneObject*>("Player", &inslion10::Player);
  describe_clock(d);
  d.method("success", &inslion10::success);
}

void inslion10::success() {
  if (!may_succeed()) return;
  world().time().time_scale = 0;
  store_int(world(), keys::kSuccessMarker, 10);
  show(sucs, true);
  show(Player, false);
  once = true;
}

void inslion10::next() {
  // Stored here and not in success(), so leaving a won mission through main() writes no Selection
  // entry in this class.
  store_int(world(), keys::Selection(9), 1);
  world().load_scene("level11gameplay");
}

void inslion10::main() {
  world().load_scene(scenes::kMenu);
}

void inslion10::restart() {
  world().load_scene("level10gameplay");
}

}  // namespace veldt::game
