/*
 * Runs a whole mission around one lion, in phases switched by flags. While shoot is false,
 * update() paces the lion between two targets; setshootbool() stamps the time and turns the path
 * mover on, and the "Finish" trigger starts attack2(), which reschedules itself. Deadlion() leads
 * to success() and the time limit to fail(), both of which stop the clock and hide the gun.
 * Setting d or movebool ends the attack loop.
 */
#include "game/missions/early/lioncontroller.h"

#include <string>

#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/mission_steps.h"
#include "game/missions/common/pacing.h"
#include "game/shooting/gun_handdle.h"
#include "game/state/game_data_manager.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void Lioncontroller::describe(Describe<Lioncontroller>& d) {
  d.schedules({"attack2", "attacktoplayer", "fail", "oFFitwwn", "speedlion", "success"});
  d.field("target1", &Lioncontroller::target1)
      .field("target2", &Lioncontroller::target2)
      .field("shoot", &Lioncontroller::shoot)
      .field("targ2", &Lioncontroller::targ2)
      .field("targ1", &Lioncontroller::targ1)
      .field("dis2", &Lioncontroller::dis2)
      .field("dis1", &Lioncontroller::dis1)
      .field("lion", &Lioncontroller::lion)
      .field("playergun", &Lioncontroller::playergun)
      .field("panel", &Lioncontroller::panel)
      .field("blood", &Lioncontroller::blood)
      .field("movebool", &Lioncontroller::movebool)
      .field("deadcube", &Lioncontroller::deadcube)
      .field("time1", &Lioncontroller::time1)
      .field("killedlines", &Lioncontroller::killedlines)
      .field("gamepause", &Lioncontroller::gamepause)
      .field("killed", &Lioncontroller::killed)
      .field("pausebtn", &Lioncontroller::pausebtn)
      .field("Successpanel", &Lioncontroller::Successpanel)
      .field("killsuccess", &Lioncontroller::killsuccess)
      .field("d", &Lioncontroller::d)
      .field("gunScript", &Lioncontroller::gunScript)
      .method("setshootbool", &Lioncontroller::setshootbool)
      .method("Deadlion", &Lioncontroller::Deadlion)
      .method("oFFitwwn", &Lioncontroller::oFFitwwn)
      .method("attacktoplayer", &Lioncontroller::attacktoplayer)
      .method("attack2", &Lioncontroller::attack2)
      .method("speedlion", &Lioncontroller::speedlion)
      .method("success", &Lioncontroller::success)
      .method("fail", &Lioncontroller::fail)
      .method("next", &Lioncontroller::next)
      .method("reset", &Lioncontroller::reset)
      .method("restart", &Lioncontroller::restart)
      .method("main", &Lioncontroller::main)
      .method("pause", &Lioncontroller::pause)
      .method("resume", &Lioncontroller::resume);
}

// Every pose writes all four flags, so no flag of the previous pose is left on beside the new one.
void Lioncontroller::set_pose(bool idle, bool run, bool attack, bool death) {
  apply_pose(lion, {{"idle", idle}, {"run", run}, {"attack", attack}, {"death", death}});
}

void Lioncontroller::set_speed(float speed) {
  if (lion) lion->speed = speed;
}

void Lioncontroller::on_enable() {
  world().time().time_scale = 1;
  show(playergun, true);
  // Until then the path mover runs as the scene left it.
  invoke("oFFitwwn", 0.5f);
  // With shoot false update() paces the lion again, and with d and movebool false attack2() is
  // able to run.
  shoot = targ2 = targ1 = d = movebool = false;
  show(gamepause, false);
  killed = 0;
  show(pausebtn, true);
}

void Lioncontroller::update() {
  if (killedlines) killedlines->text = std::to_string(killed);
  // Pacing has to stop once the charge begins, or it would move the lion against the path mover.
  if (!shoot) pace(*this, {target1, target2, targ2, targ1, dis2, dis1});
}

// With the manager's time below 1 the shot starts no charge: shoot stays false, the lion paces on,
// and the mission fails 0.9 s later.
void Lioncontroller::setshootbool() {
  if (GameDataManager::Instance()->time < 1) {
    invoke("fail", 0.9f);
    return;
  }
  // attack2() measures its limit from this stamp. A further call would overwrite it and start the
  // 11 s again.
  time1 = world().time().scene();
  shoot = true;
  enable_path_mover(object(), true);
  set_pose(false, true, false, false);
}

void Lioncontroller::on_trigger_enter(Collider& other) {
  if (other.object().tag != "Finish") return;
  enable_path_mover(object(), false);
  invoke("attacktoplayer", 0);
}

void Lioncontroller::oFFitwwn() {
  enable_path_mover(object(), false);
}

void Lioncontroller::attacktoplayer() {
  set_pose(false, false, true, false);
  set_speed(0.1f);
  invoke("attack2", 0);
}

void Lioncontroller::attack2() {
  // Death and failure both end the loop here, because this return comes before the step schedules
  // itself again.
  if (d || movebool) return;
  set_speed(0.15f);
  // The difference is the time since the shot with its sign turned. For a shot at 4 s it is -11 at
  // 15 s, so the limit passes just after that, and fail() follows 0.4 s later.
  if (time1 - world().time().scene() < -11) {
    set_speed(1);
    // Repeated each frame until the first one freezes the game.
    invoke("fail", 0.4f);
  }
  invoke("attack2", 0);
}

void Lioncontroller::Deadlion() {
  invoke("speedlion", 0);
  ++killed;
  set_speed(1);
  // This stops attack2() at once, while d is set later by the scheduled speedlion().
  movebool = true;
  show(blood, true);
  if (auto* box = object().get_component<BoxCollider>()) {
    // The flattened box keeps its bottom face, so the carcass lies on the ground, not in it.
    Vec3 carcass{1, 0.1f, 1};
    // The old height must be read before the size is replaced. A box of height 2 centred at 1 has
    // its bottom at 0; the centre drops by (2 - 0.1) / 2 = 0.95 to 0.05, and with height 0.1 the
    // bottom is still at 0.
    box->center.y -= (box->size.y - carcass.y) / 2;
    box->size = carcass;
    box->refresh();
  }
  enable_path_mover(object(), false);
  set_pose(false, false, false, true);
  // From now on the carcass falls and lies under physics.
  if (!object().get_component<Rigidbody>()) object().add_component<Rigidbody>();
  // success() stops the clock, so the delay leaves a second for the death pose and the fall to be
  // seen.
  invoke("success", 1);
}

void Lioncontroller::speedlion() {
  set_speed(1);
  d = true;
}

void Lioncontroller::success() {
  if (killsuccess) killsuccess->text = std::to_string(killed);
  world().time().time_scale = 0;
  MissionFlow(*this).mark_success();
  show(Successpanel, true);
  show(pausebtn, false);
  if (gunScript) gunScript->ChangeZoom();
  show(playergun, false);
}

void Lioncontroller::fail() {
  // Deactivating the object does not leave this method, so the lines below still run.
  object().set_active(false);
  // Both flags are set so that neither the pacing in update() nor the attack loop goes on after
  // the loss.
  shoot = movebool = true;
  show(playergun, false);
  show(deadcube, true);
  show(panel, true);
  if (gunScript) gunScript->ChangeZoom();
  world().time().time_scale = 0;
}

void Lioncontroller::next() {
  MissionFlow(*this).next();
}

// Does the same as restart(); describe() registers both names, so a button may be bound to either.
void Lioncontroller::reset() {
  MissionFlow(*this).restart();
}
void Lioncontroller::restart() {
  MissionFlow(*this).restart();
}
void Lioncontroller::main() {
  MissionFlow(*this).main();
}

// Calls ChangeZoom() on the gun script, as success() and fail() do; resume() hands its work to
// resume_play(), which is not given the gun script.
void Lioncontroller::pause() {
  show(gamepause, true);
  show(pausebtn, false);
  show(playergun, false);
  if (gunScript) gunScript->ChangeZoom();
  world().time().time_scale = 0;
}

void Lioncontroller::resume() {
  resume_play(world(), playergun, gamepause, pausebtn);
}

}  // namespace veldt::game
