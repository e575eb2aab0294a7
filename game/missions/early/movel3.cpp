/*
 * Moves one walker and judges the mission every frame. update() walks first, then tests the goal,
 * then the shared deadcount, which dead() here and in movel2 raise. Whichever of isfail and issuc
 * is set first blocks the other verdict.
 */
#include "game/missions/early/movel3.h"

#include <string>

#include "engine/ui/ui_text.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void movel3::describe(Describe<movel3>& d) {
  describe_walker(d, "target", "count");
  d.field("fail", &movel3::fail)
      .field("success", &movel3::success)
      .field("isfail", &movel3::isfail)
      .field("issuc", &movel3::issuc)
      .field("pausebtn", &movel3::pausebtn)
      .field("pausep", &movel3::pausep)
      .field("Player", &movel3::Player)
      .field("killed", &movel3::killed)
      .method("restart", &movel3::restart)
      .method("next", &movel3::next)
      .method("main", &movel3::main)
      .method("pause", &movel3::pause)
      .method("resume", &movel3::resume);
}

void movel3::start() {
  world().time().time_scale = 1;
  reset();
  isfail = issuc = false;
  // The count belongs to the class and outlives a load, so without this line kills from an earlier
  // run would count towards the two needed.
  deadcount = 0;
  show(success, false);
  show(fail, false);
  show(pausebtn, true);
  show(pausep, false);
  if (killed) killed->text = std::to_string(deadcount);
}

void movel3::update() {
  walk();
  // The goal is tested before the kills: if both come true in one frame, isfail is already set
  // when deadcount == 2 is tested, and the mission is lost.
  if (at_goal() && !isfail && !issuc) {
    isfail = true;
    world().time().time_scale = 0;
    show(fail, true);
  }
  if (killed) killed->text = std::to_string(deadcount);
  if (deadcount == 2 && !isfail && !issuc) {
    issuc = true;
    MissionFlow(*this).mark_success();
    show(Player, false);
    show(success, true);
    world().time().time_scale = 0;
  }
}

void movel3::dead() {
  ++deadcount;
  fall(0.5f);
}

void movel3::restart() {
  MissionFlow(*this).restart();
}

void movel3::next() {
  MissionFlow(*this).next();
}

void movel3::main() {
  MissionFlow(*this).main();
}

void movel3::pause() {
  pause_play(world(), Player, pausep, pausebtn);
}

void movel3::resume() {
  resume_play(world(), Player, pausep, pausebtn);
}

}  // namespace veldt::game
