/*
 * Moves the zebra along its waypoints against a countdown and requests the subclass's "fail" when
 * time runs out, when the zebra is shot or, if fails_at_path_end() says so, when the path is
 * finished.
 */
#include "game/missions/late/fleeing_zebra.h"

#include <string>

#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"

namespace veldt::game {

namespace {
constexpr int kCountdown = 30;
constexpr float kPace = 3;
}  // namespace

void FleeingZebra::reset_zebra() {
  clear_reached();
  timez = kCountdown;
  stop = false;
  show(failp, false);
  isdead = false;
}

void FleeingZebra::update() {
  // Measured from the scene load, not from when the zebra became active.
  timez = kCountdown - int(world().time().scene());
  // At 30.5 s timez is 0, so the zebra stands but nothing fails yet; at 31.0 s it is -1. The test
  // comes before the isdead return, so running out of time counts for a shot zebra too.
  if (timez < 0) {
    stop = true;
    invoke("fail", 0);
  }
  if (isdead) return;
  if (timez < 1 || stop) return;
  if (time) time->text = std::to_string(timez);
  if (mark_reached(object()) && fails_at_path_end()) invoke("fail", 1);
  step_leg(object(), [](int) { return kPace; });
}

void FleeingZebra::gethit1() {
  isdead = true;
  if (z) {
    z->set_bool("run", false);
    z->set_bool("death", true);
  }
  invoke("fail", 1);
}

}  // namespace veldt::game
