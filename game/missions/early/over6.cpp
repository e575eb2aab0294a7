/*
 * Counts 20 seconds down on the scene clock and settles the mission through scheduled calls:
 * update() queues succ() at zero, and on_trigger_enter() queues fail() when something tagged "ins"
 * enters. The flags f and suc, set by start() and flipped together by the trigger, decide which of
 * the two may act. Both endings hide the player and freeze game time.
 */
#include "game/missions/early/over6.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/l6movelion.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void over6::describe(Describe<over6>& d) {
  d.schedules({"fail", "succ"});
  d.field("failp", &over6::failp)
      .field("success", &over6::success)
      .field("f", &over6::f)
      .field("tim", &over6::tim)
      .field("pausep", &over6::pausep)
      .field("pauseb", &over6::pauseb)
      .field("Player", &over6::Player)
      .field("suc", &over6::suc)
      .field("killed", &over6::killed)
      .field("time", &over6::time)
      .method("succ", &over6::succ)
      .method("fail", &over6::fail)
      .method("restart", &over6::restart)
      .method("next", &over6::next)
      .method("main", &over6::main)
      .method("pause", &over6::pause)
      .method("resume", &over6::resume);
}

void over6::start() {
  world().time().time_scale = 1;
  show(pausep, false);
  show(pauseb, true);
  show(failp, false);
  show(success, false);
  f = false;
  suc = true;
  if (killed) killed->text = std::to_string(l6movelion::count);
}

void over6::update() {
  if (killed) killed->text = std::to_string(l6movelion::count);
  // The cast drops the fraction, so 19.9 s still shows 1 and zero comes at 20.0 s.
  time = 20 - int(world().time().scene());
  if (tim) tim->text = std::to_string(time);
  if (time <= 0 && !f) invoke("succ", 0);
}

void over6::on_trigger_enter(Collider& other) {
  if (other.object().tag != "ins") return;
  invoke("fail", 0);
  // The flags change here and not in fail(), so a succ() already queued but not yet run finds f
  // set and returns.
  f = true;
  suc = false;
}

void over6::succ() {
  if (f || !suc) return;
  MissionFlow(*this).mark_success();
  // start() shows this shared count without clearing it, so each ending zeroes it.
  l6movelion::count = 0;
  show(success, true);
  show(Player, false);
  world().time().time_scale = 0;
}

void over6::fail() {
  if (!f || suc) return;
  world().time().time_scale = 0;
  l6movelion::count = 0;
  show(failp, true);
  show(Player, false);
}

void over6::restart() {
  MissionFlow(*this).restart();
}

void over6::next() {
  MissionFlow(*this).next();
}

void over6::main() {
  MissionFlow(*this).main();
}

void over6::pause() {
  pause_play(world(), Player, pausep, pauseb);
}

void over6::resume() {
  resume_play(world(), Player, pausep, pauseb);
}

}  // namespace veldt::game
