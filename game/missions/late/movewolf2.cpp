#include "game/missions/late/movewolf2.h"

#include "engine/anim/animator_rig.h"
#include "engine/physics/collider.h"
#include "game/missions/late/stride.h"
#include "game/shooting/vz_action_camera.h"
#include "game/shooting/vz_bullet.h"

namespace veldt::game {

void movewolf2::describe(Describe<movewolf2>& d) {
  d.schedules({"againwalk", "goback", "move", "stop", "stopall"});
  d.field("wolf", &movewolf2::wolf)
      .field("wolft", &movewolf2::wolft)
      .field("target", &movewolf2::target)
      .field("target2", &movewolf2::target2)
      .field("wolf2", &movewolf2::wolf2)
      .field("camsm", &movewolf2::camsm)
      .field("player", &movewolf2::player)
      .field("playerst", &movewolf2::playerst)
      .field("speed", &movewolf2::speed)
      .method("move", &movewolf2::move)
      .method("stop", &movewolf2::stop)
      .method("againwalk", &movewolf2::againwalk)
      .method("goback", &movewolf2::goback)
      .method("stopall", &movewolf2::stopall)
      .method("Screenshot", &movewolf2::Screenshot);
}

void movewolf2::set_pose(bool walk, bool idle) {
  if (!wolf2) return;
  wolf2->set_bool("walk", walk);
  wolf2->set_bool("idle", idle);
  wolf2->set_bool("howl", false);
  wolf2->set_bool("gethit", false);
}

void movewolf2::start() {
  if (wolf2) {
    for (const char* p : {"idle", "death", "howl", "gethit", "run"}) wolf2->set_bool(p, false);
    wolf2->set_bool("walk", true);
  }
  invoke("move", 1);
}

void movewolf2::move() {
  if (!target || !wolf) return;
  if (coincide(object().position(), target->position())) {
    invoke("stop", 0);
    return;
  }
  stride(object(), wolf->position(), target->position(), speed);
  invoke("move", 0);
}

void movewolf2::stop() {
  set_pose(false, true);
  invoke("againwalk", 2);
}

void movewolf2::againwalk() {
  // The wolf walks on the spot for the second before it heads home.
  set_pose(true, false);
  invoke("goback", 1);
}

void movewolf2::goback() {
  if (!target2 || !wolft) return;
  if (coincide(object().position(), target2->position())) {
    invoke("move", 1);
    return;
  }
  stride(object(), wolft->position(), target2->position(), speed);
  invoke("goback", 0);
}

void movewolf2::on_trigger_enter(Collider& other) {
  if (other.object().tag != "bullet") return;
  // Through the scene's bullet camera when there is one, which drives the time scale while a
  // bullet flies. The bullet strikes this volume with its next ray and, having hit no hit
  // zone, would tell the camera to restore normal speed: this bullet no longer reports to it.
  if (auto* camera = world().find_component<Vz_ActionCamera>()) {
    if (auto* bullet = other.object().get_component<Vz_Bullet>()) bullet->actionPreset = nullptr;
    camera->SlowmotionNow(0.5f, 4);  // real seconds: the two game seconds below
  }
  world().time().time_scale = 0.5f;
  if (wolf2) {
    for (const char* p : {"walk", "idle", "howl"}) wolf2->set_bool(p, false);
    wolf2->set_bool("death", true);
  }
  show(player, false);
  show(camsm, true);
  // A dead wolf stays where it fell instead of sliding on along its patrol.
  for (const char* step : {"move", "stop", "againwalk", "goback"}) cancel_invoke(step);
  invoke("stopall", 2);
}

void movewolf2::stopall() {
  // Normal time and the player's view come back: the game goes on after the kill.
  if (auto* camera = world().find_component<Vz_ActionCamera>()) camera->TimeSetNow(1);
  world().time().time_scale = 1;
  show(camsm, false);
  show(player, true);
}

}  // namespace veldt::game
