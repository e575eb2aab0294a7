/*
 * Turns hits into a death and the death into a win, on top of the walk that ChasingLion::update()
 * performs. The third hit queues dead(), which queues success() a second later; success() then
 * yields if the zebra's flag says the chase is already lost. start() clears the lion's state and s
 * for the new run.
 */
#include "game/missions/late/afterzebra.h"

#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

namespace {
constexpr float kLungeRange = 5;
constexpr float kLungeSpeed = 7;
}  // namespace

void afterzebra::describe(Describe<afterzebra>& d) {
  describe_lion(d);
  d.field("Zebra", &afterzebra::Zebra)
      .field("pause", &afterzebra::pause)
      .field("pausep", &afterzebra::pausep)
      .field("succ", &afterzebra::succ)
      .field("Player", &afterzebra::Player);
  describe_lion_calls(d);
  d.method("pauseon", &afterzebra::pauseon)
      .method("resume", &afterzebra::resume)
      .method("restart", &afterzebra::restart)
      .method("mainp", &afterzebra::mainp)
      .method("next", &afterzebra::next);
}

void afterzebra::start() {
  s = false;
  show(succ, false);
  world().time().time_scale = 1;
  show(pause, true);
  show(pausep, false);
  reset_lion();
}

// Also after the lion's path is complete, so in such a frame the lion moves twice.
void afterzebra::after_walk() {
  if (!Zebra || distance(object().position(), Zebra->position()) >= kLungeRange) return;
  if (int(target.size()) < kWaypoints || !target[kWaypoints - 1]) return;
  // The lion faces the zebra but moves toward the last waypoint; at 7 units a second, a 0.02 s
  // frame adds up to 0.14 units.
  object().look_at(Zebra->position());
  object().set_position(move_towards(object().position(), target[kWaypoints - 1]->position(),
                                     kLungeSpeed * world().time().delta_time()));
}

void afterzebra::gethit1() {
  ++count;
  if (!isdead) {
    set_pose(true, false, false);
    // On the third hit this call is queued too, but isdead is set by the time it falls due, so
    // run() leaves the death pose alone.
    invoke("run", 0.3f);
  }
  // Exactly the 3rd: later hits on the carcass show nothing.
  if (count == 3) {
    isdead = true;
    invoke("dead", 0);
  }
}

void afterzebra::success() {
  // s is raised even after a lost chase; only the steps below the check depend on the zebra's
  // flag.
  s = true;
  if (mission7_chase.failed) return;  // the zebra's movezebra::d
  MissionFlow(*this).mark_success();
  show(succ, true);
  show(Player, false);
  world().time().time_scale = 0;
}

void afterzebra::pauseon() {
  pause_play(world(), Player, pausep, pause);
}

void afterzebra::resume() {
  resume_play(world(), Player, pausep, pause);
}

void afterzebra::restart() {
  MissionFlow(*this).restart();
}

void afterzebra::mainp() {
  MissionFlow(*this).main();
}

void afterzebra::next() {
  MissionFlow(*this).next();
}

}  // namespace veldt::game
