/*
 * Drives a lion through a chain of steps scheduled by name. Touching the "c1" trigger stops the
 * path mover; then jumpattack() sets the attack pose and attack() moves the lion, and the two
 * schedule each other until shot_ or kill ends the loop. A death is reported outwards through the
 * shared count in moveline2 and the value in GameDataManager. The button methods hand over to
 * MissionFlow and the pause helpers.
 */
#include "game/missions/early/level2lion1controller.h"

#include "engine/anim/animator_rig.h"
#include "engine/anim/path_mover.h"
#include "engine/physics/collider.h"
#include "game/missions/common/mission_steps.h"
#include "game/missions/early/moveline2.h"
#include "game/state/attack_counter.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void level2lion1controller::describe(Describe<level2lion1controller>& d) {
  // These are the steps that invoke() runs by name. Each is also registered below under the same
  // string, so the list, the registration and the invoke() calls have to change together.
  d.schedules({"attack", "jumpattack", "missionfailpanel", "oFFitwwn"});
  d.field("lion1targetplayer", &level2lion1controller::lion1targetplayer)
      .field("lion1", &level2lion1controller::lion1)
      .field("kill", &level2lion1controller::kill)
      .field("blood", &level2lion1controller::blood)
      .field("Missionfail", &level2lion1controller::Missionfail)
      .field("deadcam", &level2lion1controller::deadcam)
      .field("player", &level2lion1controller::player)
      .field("pausepanel", &level2lion1controller::pausepanel)
      .method("oFFitwwn", &level2lion1controller::oFFitwwn)
      .method("jumpattack", &level2lion1controller::jumpattack)
      .method("attack", &level2lion1controller::attack)
      .method("missionfailpanel", &level2lion1controller::missionfailpanel)
      .method("deadline", &level2lion1controller::deadline)
      .method("restart", &level2lion1controller::restart)
      .method("restartReward", &level2lion1controller::restartReward)
      .method("main", &level2lion1controller::main)
      .method("pause", &level2lion1controller::pause)
      .method("resume", &level2lion1controller::resume);
}

void level2lion1controller::start() {
  kill = false;
  show(blood, false);
  show(deadcam, false);
  show(player, true);
  // Mission 2's success sets the time scale to 0, so a new start has to set it back to 1.
  world().time().time_scale = 1;
  show(pausepanel, false);
}

void level2lion1controller::on_trigger_enter(Collider& other) {
  if (other.object().tag == "c1") invoke("oFFitwwn", 0);
}

void level2lion1controller::oFFitwwn() {
  if (auto* mover = object().get_component<PathMover>()) mover->set_enabled(false);
  invoke("jumpattack", 0);
}

void level2lion1controller::jumpattack() {
  // Mended: the attack loop's pending step ends at death, so the lion stays down.
  if (shot_) return;
  if (lion1) {
    lion1->set_bool("run", false);
    lion1->set_bool("attack", true);
    lion1->set_bool("death", false);
    lion1->speed = 0.5f;
  }
  invoke("attack", 0);
}

void level2lion1controller::attack() {
  if (shot_) return;
  // Kept: the limit counts from the scene load, not from the arrival at "c1".
  if (world().time().scene() > 11.5f) {
    show(deadcam, true);
    if (attack_counter_acts()) invoke("missionfailpanel", 0);
    kill = true;
    return;
  }
  if (kill) return;
  if (lion1targetplayer) step_towards(object(), lion1targetplayer->position(), 1, false);
  invoke("jumpattack", 0);
}

// moveline2 also reaches this method, by a message carrying its name, and may send it more than
// once; a repeat just sets the same two objects again. The clock keeps running.
void level2lion1controller::missionfailpanel() {
  show(player, false);
  show(Missionfail, true);
}

// The guard tests shot_ and not kill, because kill is also set when the time limit passes, and a
// death after that still has to be counted.
void level2lion1controller::deadline() {
  // Mended: a carcass struck again is not a further kill.
  if (shot_) return;
  shot_ = true;
  if (auto* mover = object().get_component<PathMover>()) mover->set_enabled(false);
  show(blood, true);
  kill = true;
  if (lion1) {
    lion1->set_bool("death", true);
    lion1->set_bool("run", false);
    lion1->set_bool("attack", false);
    // The attack slowed the animator to 0.5, so the death needs normal speed again.
    lion1->speed = 1;
  }
  // moveline2 watches this count: if lion 2 is already dead it goes from 1 to 2 here, and the
  // success follows.
  ++moveline2::deadcount;
  --GameDataManager::Instance()->value;
}

void level2lion1controller::restart() {
  MissionFlow(*this).restart();
}

void level2lion1controller::restartReward() {
  MissionFlow(*this).restart_rewarded();
}

void level2lion1controller::main() {
  MissionFlow(*this).main();
}

void level2lion1controller::pause() {
  // The last argument is the pause button in missions that have one; this class has no such field
  // and passes null.
  pause_play(world(), player, pausepanel, nullptr);
}

void level2lion1controller::resume() {
  resume_play(world(), player, pausepanel, nullptr);
}

}  // namespace veldt::game
