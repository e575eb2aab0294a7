/*
 * Sets up the mission's controls and clock, and ends it on failure through the shared flag f.
 * Pause and resume pass the same three objects to common helpers, while restart and mainon go
 * through MissionFlow.
 */
#include "game/missions/late/z8move.h"

#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void z8move::describe(Describe<z8move>& d) {
  describe_zebra(d);
  describe_zebra_end(d);
  d.field("pauseb", &z8move::pauseb)
      .field("pausep", &z8move::pausep)
      .field("Player", &z8move::Player)
      .method("pause", &z8move::pause)
      .method("resume", &z8move::resume)
      .method("restart", &z8move::restart)
      .method("mainon", &z8move::mainon);
}

void z8move::start() {
  show(pauseb, true);
  show(pausep, false);
  // A failure leaves game time at 0, so a new run must set it going again.
  world().time().time_scale = 1;
  f = false;
  reset_zebra();
}

void z8move::fail() {
  // Raised even after a win.
  f = true;
  if (mission8_chase.won) return;  // the lion's liontowardzebra::s
  show(failp, true);
  show(Player, false);
  world().time().time_scale = 0;
}

void z8move::pause() {
  pause_play(world(), Player, pausep, pauseb);
}

void z8move::resume() {
  resume_play(world(), Player, pausep, pauseb);
}

void z8move::restart() {
  MissionFlow(*this).restart();
}

void z8move::mainon() {
  MissionFlow(*this).main();
}

}  // namespace veldt::game
