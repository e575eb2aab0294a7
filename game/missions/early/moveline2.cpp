#include "game/missions/early/moveline2.h"

#include <string>

#include "engine/anim/animator_rig.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/game_data_manager.h"
#include "game/state/mission_flow.h"
#include "game/state/pending_bonus.h"

namespace veldt::game {

void moveline2::describe(Describe<moveline2>& d) {
  d.schedules({"attackplayer", "fail", "lion2pathoff", "missionsuccess", "moveline", "moveline22"});
  d.field("lion2anim", &moveline2::lion2anim)
      .field("finaltarget", &moveline2::finaltarget)
      .field("stop", &moveline2::stop)
      .field("kill", &moveline2::kill)
      .field("count", &moveline2::count)
      .field("dead", &moveline2::dead)
      .field("isdead", &moveline2::isdead)
      .field("failp", &moveline2::failp)
      .field("success", &moveline2::success)
      .field("player", &moveline2::player)
      .field("is_suc", &moveline2::is_suc)
      .field("killed", &moveline2::killed)
      .method("lion2pathoff", &moveline2::lion2pathoff)
      .method("moveline", &moveline2::moveline)
      .method("moveline22", &moveline2::moveline22)
      .method("attackplayer", &moveline2::attackplayer)
      .method("fail", &moveline2::fail)
      .method("Deadlion", &moveline2::Deadlion)
      .method("missionsuccess", &moveline2::missionsuccess)
      .method("next", &moveline2::next)
      .method("nextReward", &moveline2::nextReward)
      .method("SuccessBtn", &moveline2::SuccessBtn);
}

// The order is run, idle, attack, death, while Lioncontroller::set_pose() takes idle first; a call
// copied from there would swap the two.
void moveline2::pose(bool run, bool idle, bool attack, bool death) {
  apply_pose(lion2anim, {{"run", run}, {"idle", idle}, {"attack", attack}, {"death", death}});
}

void moveline2::start() {
  world().time().time_scale = 1;
  show(player, true);
  is_suc = isdead = kill = false;
  dead = 0;
  invoke("lion2pathoff", 0.1f);
  if (lion2anim) lion2anim->speed = 1;
  count = 0;
  stop = false;
  // A count of 2 left over from a won run would make update() queue the success again at once.
  deadcount = 0;
  show(success, false);
  show(failp, false);
  take_pending_bonus();
}

void moveline2::lion2pathoff() {
  enable_path_mover(object(), false);
  // The run thus begins about 5.1 s after start(): 0.1 s to get here and 5 s more.
  invoke("moveline", 5);
}

void moveline2::moveline() {
  // Mended: a lion shot while it waited stays down instead of rising to run its path.
  if (isdead) return;
  enable_path_mover(object(), true);
  pose(true, false, false, false);
}

void moveline2::update() {
  if (killed) killed->text = std::to_string(deadcount);
  // Repeated each frame until the first one freezes the game.
  if (deadcount == 2 && !is_suc) invoke("missionsuccess", 2);
}

void moveline2::on_trigger_enter(Collider& other) {
  if (other.object().tag == "c2") invoke("moveline22", 0);
}

void moveline2::moveline22() {
  // Mended: an attack that falls due after the lion's death does not happen.
  if (isdead) return;
  enable_path_mover(object(), false);
  if (finaltarget) object().look_at(finaltarget->position());
  pose(false, false, true, false);
  if (lion2anim) lion2anim->speed = 0.2f;
  invoke("attackplayer", 0);
  ++GameDataManager::Instance()->killIndex;
}

// Counted from the first call, those at about 0, 0.5, 1, 1.5 and 2 s each lunge. The third finds
// dead at 2 and queues fail(). The fifth brings count to 5 and sets stop, so the call already
// queued for 2.5 s lunges no more and only requests the failure again.
void moveline2::attackplayer() {
  if (dead == 2 && !isdead && !is_suc) invoke("fail", 0);
  if (!kill && !stop) {
    ++count;
    // A lunge is a single frame's step: at 25 units per second, a frame of 0.02 s moves the lion
    // 0.5 units.
    if (finaltarget) step_towards(object(), finaltarget->position(), 25, true);
    ++dead;
    invoke("attackplayer", 0.5f);
    if (count == 5) {
      if (lion2anim) lion2anim->speed = 0.5f;
      stop = true;
      request_mission_failed();
    }
    return;
  }
  if (stop) request_mission_failed();
}

// Lion 1's script (level2lion1controller, on the same object) shows the mission's fail panel;
// it is reached by its method, since it stands above this director and counts its kill here.
void moveline2::request_mission_failed() {
  object().send_message("missionfailpanel");
}

void moveline2::fail() {
  world().time().time_scale = 1;
  if (GameDataManager::Instance()->killIndex >= 2) show(failp, true);
}

void moveline2::Deadlion() {
  // Mended: a carcass struck again is not a further kill.
  if (isdead) return;
  enable_path_mover(object(), false);
  ++deadcount;
  stop = kill = true;
  pose(false, false, false, true);
  isdead = true;
  invoke("attackplayer", 0);
}

void moveline2::missionsuccess() {
  is_suc = true;
  show(success, true);
  show(player, false);
  MissionFlow(*this).mark_success();
  world().time().time_scale = 0;
}

void moveline2::next() {
  MissionFlow(*this).next();
}

void moveline2::nextReward() {
  MissionFlow(*this).next_rewarded();
}

void moveline2::SuccessBtn() {
  play_rewarded(*this, [this] {
    show(success, true);
    show(player, false);
  });
}

}  // namespace veldt::game
