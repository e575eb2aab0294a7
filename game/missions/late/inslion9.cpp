/*
 * Runs a 40-second defence: start() sets the spawner going, update() refreshes the kill count and
 * the remaining time, and at zero it queues succ(), which shows the win and freezes game time.
 * Both update() and succ() ask DefenceLine whether a lion has crossed, so a crossing blocks the
 * timed win. The kill count is l6movelion's, not this object's own.
 */
#include "game/missions/late/inslion9.h"

#include <string>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/l6movelion.h"
#include "game/missions/common/mission_steps.h"
#include "game/missions/common/defence_line.h"
#include "game/state/keys.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

namespace {
constexpr int kHoldOut = 40;
}

void inslion9::describe(Describe<inslion9>& d) {
  d.schedules({"ins", "succ"});
  d.field<SceneObject*>("lion", &inslion9::lion)
      .field("sucs", &inslion9::sucs)
      .field("tim", &inslion9::tim)
      .field("txt", &inslion9::txt)
      .field("once", &inslion9::once)
      .field("pausep", &inslion9::pausep)
      .field("pausebtn", &inslion9::pausebtn)
      .field("killed", &inslion9::killed)
      .field("f", &inslion9::f)
      .field("suc", &inslion9::suc)
      .field("Player", &inslion9::Player)
      .method<void>("ins", &inslion9::ins)
      .method("succ", &inslion9::succ)
      .method("success", &inslion9::success)
      .method("pause", &inslion9::pause)
      .method("resume", &inslion9::resume)
      .method("next", &inslion9::next)
      .method("main", &inslion9::main)
      .method("restart", &inslion9::restart);
}

void inslion9::show_kills() {
  if (killed) killed->text = std::to_string(l6movelion::count);
}

void inslion9::start() {
  world().time().time_scale = 1;
  // With the 4 s interval from the constructor, lions are due at 1, 5, 9 and so on to 37 s, ten
  // before the countdown ends.
  begin_spawning(1);
  tim = kHoldOut;
  show(sucs, false);
  once = false;
  show(pausep, false);
  show(pausebtn, true);
  show_kills();
}

void inslion9::update() {
  show_kills();
  // The fraction is cut off: 39.9 s leaves 1, and 40.0 s leaves 0.
  tim = kHoldOut - int(world().time().scene());
  // Repeated every frame from then on; each run applies the same state again.
  if (tim <= 0 && !f && !DefenceLine::crossed()) invoke("succ", 0);
}

// The timed success.
void inslion9::succ() {
  // Checked again because a lion may cross between the queueing and this call; suc is tested only
  // here, so update() queues succ() even while it is unset.
  if (f || !suc || DefenceLine::crossed()) return;
  world().prefs().set_int(keys::kSuccessMarker, 6);
  l6movelion::count = 0;
  show(sucs, true);
  show(Player, false);
  world().time().time_scale = 0;
}

// Checks none of the conditions succ() does, so a caller must already know that the mission is
// won.
void inslion9::success() {
  MissionFlow(*this).mark_success();
  show(sucs, true);
  show(Player, false);
  once = true;
  world().time().time_scale = 0;
}

void inslion9::pause() {
  pause_play(world(), Player, pausep, pausebtn);
}

void inslion9::resume() {
  resume_play(world(), Player, pausep, pausebtn);
}

void inslion9::next() {
  MissionFlow(*this).next();
}

void inslion9::main() {
  MissionFlow(*this).main();
}

// Mission 9 has its own scene; the one after it is mission 10's.
void inslion9::restart() {
  MissionFlow(*this).restart();
}

}  // namespace veldt::game
