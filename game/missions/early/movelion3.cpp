/*
 * Directs a mission around one walking lion and a kill count shared by the class. update() walks
 * the lion, adds the retreat and the dash after a hit, and schedules failp() or missionsuccess(),
 * which check is_suc and fail before showing a panel. Deaths arrive through the static
 * count_kill(), which needs no pointer to this object.
 */
#include "game/missions/early/movelion3.h"

#include <string>

#include "engine/ui/ui_text.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/attack_counter.h"
#include "game/state/mission_flow.h"
#include "game/state/pending_bonus.h"

namespace veldt::game {

void movelion3::describe(Describe<movelion3>& d) {
  d.schedules({"failp", "missionsuccess"});
  describe_walker(d, "target1", "count");
  d.field("isrun", &movelion3::isrun)
      .field("blood", &movelion3::blood)
      .field("back", &movelion3::back)
      .field("hit1", &movelion3::hit1)
      .field("down", &movelion3::down)
      .field("movedown", &movelion3::movedown)
      .field("fail", &movelion3::fail)
      .field("failpanel", &movelion3::failpanel)
      .field("success", &movelion3::success)
      .field("pausepanel", &movelion3::pausepanel)
      .field("pausebtn", &movelion3::pausebtn)
      .field("player", &movelion3::player)
      .field("is_suc", &movelion3::is_suc)
      .field("killed", &movelion3::killed)
      .method("failp", &movelion3::failp)
      .method("missionsuccess", &movelion3::missionsuccess)
      .method("restart", &movelion3::restart)
      .method("restarts", &movelion3::restarts)
      .method("next", &movelion3::next)
      .method("SuccessShow", &movelion3::SuccessShow)
      .method("main", &movelion3::main)
      .method("pause", &movelion3::pause)
      .method("resume", &movelion3::resume);
}

// The caller passes its own blood object, since a static method cannot use the member of that
// name.
void movelion3::count_kill(SceneObject* blood) {
  show(blood, true);
  ++deadcount;
  --GameDataManager::Instance()->value;
}

void movelion3::start() {
  world().time().time_scale = 1;
  is_suc = false;
  // The count survives a load, so old kills would otherwise count towards the three.
  deadcount = 0;
  if (killed) killed->text = std::to_string(deadcount);
  down = false;
  reset();
  show(blood, false);
  hit1 = fail = false;
  show(failpanel, false);
  show(pausepanel, false);
  take_pending_bonus();
}

void movelion3::update() {
  // After a loss the lion stops moving and later kills can no longer win.
  if (fail) return;
  SceneObject& self = object();
  walk();
  // Kept: the retreat and the dash do not stop at death, so a carcass still slides to movedown.
  if (hit1 && back) step_towards(self, back->position(), 5, true);
  if (stands_on(self, back)) down = true;
  // hit1 stays set after down, so both steps run each frame, 5 towards back and then 15 towards
  // movedown; the larger one carries the lion on.
  if (down && movedown) step_towards(self, movedown->position(), 15, true);
  if (at_goal() || stands_on(self, movedown)) {
    // Set before scheduling, so the next update() returns at the top and failp() is scheduled
    // once.
    fail = true;
    invoke("failp", 0);
  }
  if (killed) killed->text = std::to_string(deadcount);
  // Three kills are not enough alone: the test repeats each frame until attack_counter_acts()
  // agrees or the mission is lost.
  if (deadcount == 3 && !is_suc && attack_counter_acts()) invoke("missionsuccess", 0);
}

void movelion3::gethit1() {
  // The flag starts the retreat in update(); the rest of the hit is left to Walker.
  hit1 = true;
  Walker::gethit1();
}

void movelion3::dead() {
  fall(0.5f);
  count_kill(blood);
}

void movelion3::missionsuccess() {
  // Keeps update() from scheduling this step again and makes a later failp() return without its
  // panel.
  is_suc = true;
  if (fail) return;
  show(success, true);
  MissionFlow(*this).mark_success();
  show(player, false);
  world().time().time_scale = 0;
}

void movelion3::failp() {
  if (is_suc) return;
  show(failpanel, true);
  show(player, false);
  world().time().time_scale = 0;
}

void movelion3::restart() {
  MissionFlow(*this).restart();
}

void movelion3::restarts() {
  MissionFlow(*this).restart_rewarded();
}

void movelion3::next() {
  MissionFlow(*this).next();
}

void movelion3::SuccessShow() {
  play_rewarded(*this, [this] {
    show(success, true);
    show(player, false);
  });
}

void movelion3::main() {
  MissionFlow(*this).main();
}

void movelion3::pause() {
  pause_play(world(), player, pausepanel, pausebtn);
}

void movelion3::resume() {
  resume_play(world(), player, pausepanel, pausebtn);
}

}  // namespace veldt::game
