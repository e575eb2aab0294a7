/*
 * Walks a lion past t1 and t2 toward t3 until its first hit. From then on update does nothing and
 * movement passes to scheduled calls: gethit leads to run, run to attack, and attack reschedules
 * itself. The mission is lost through failp, while a kill raises the counter in l4lion3, whose
 * update decides the win.
 */
#include "game/missions/early/l4lion4.h"

#include "engine/anim/animator_rig.h"
#include "game/missions/early/l4lion3.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void l4lion4::describe(Describe<l4lion4>& d) {
  d.schedules({"attack", "dead", "failp", "run"});
  d.field("t1", &l4lion4::t1)
      .field("t2", &l4lion4::t2)
      .field("t3", &l4lion4::t3)
      .field("target1", &l4lion4::target1)
      .field("target2", &l4lion4::target2)
      .field("hit", &l4lion4::hit)
      .field("count", &l4lion4::count)
      .field("l", &l4lion4::l)
      .field("p_target", &l4lion4::p_target)
      .field("Player", &l4lion4::Player)
      .field("reach", &l4lion4::reach)
      .field("fail", &l4lion4::fail)
      .method("gethit", &l4lion4::gethit)
      .method("run", &l4lion4::run)
      .method("attack", &l4lion4::attack)
      .method("dead", &l4lion4::dead)
      .method("failp", &l4lion4::failp)
      .method("restart", &l4lion4::restart)
      .method("main", &l4lion4::main);
}

void l4lion4::pose(bool walk, bool hit_, bool run_, bool death, bool attack_) {
  apply_pose(l,
             {{"walk", walk}, {"hit", hit_}, {"run", run_}, {"death", death}, {"attack", attack_}});
}

void l4lion4::start() {
  world().time().time_scale = 1;
  reach = hit = target1 = target2 = false;
  count = 0;
  show(fail, false);
}

void l4lion4::update() {
  // After a hit only attack may move the lion; otherwise both would step it in the same frame.
  if (hit || !t1 || !t2 || !t3) return;
  SceneObject& self = object();
  if (!target1 && !target2) {
    step_towards(self, t1->position(), 1, true);
  } else if (target1 && !target2) {
    step_towards(self, t2->position(), 1, true);
  } else if (target1 && target2) {
    step_towards(self, t3->position(), 1, true);
    invoke("failp", 1.5f);  // on every such frame: the loss is sealed once past t2
  }
  // Tested after the step, so a lion landing on t1 this frame heads for t2 in the next.
  if (stands_on(self, t1)) target1 = true;
  if (stands_on(self, t2)) target2 = true;
}

// The first hit flinches and schedules the run a second later, the second kills. A third makes
// count 3 and matches neither branch, so the kill is not counted twice.
void l4lion4::gethit() {
  ++count;
  if (count <= 1) {
    hit = true;
    // Passes the rig's current attack value back in, so the flinch leaves that parameter
    // unchanged; a missing rig gives false.
    pose(false, true, false, false, l && l->get_bool("attack"));
    invoke("run", 1);
  }
  if (count == 2) invoke("dead", 0);
}

void l4lion4::run() {
  pose(false, false, true, false, l && l->get_bool("attack"));
  invoke("attack", 0);
}

void l4lion4::attack() {
  SceneObject& self = object();
  if (!t3) return;
  if (distance(self.position(), t3->position()) > 0.5f) {
    // Once the leap has begun, reach stops the lion from walking back to t3 when the leap carries
    // it more than 0.5 away.
    if (!reach) step_towards(self, t3->position(), 1, true);
    invoke("attack", 0);
    return;
  }
  pose(false, false, false, false, true);
  reach = true;
  if (l) l->speed = 1;
  if (Player) self.look_at(Player->position());
  // The leap covers up to 50 units a second, so a 0.02 s frame moves it at most 1 unit.
  if (p_target)
    self.set_position(
        move_towards(self.position(), p_target->position(), 50 * world().time().delta_time()));
  // Kept: the leap does not test for death, so a wounded attacker is lost 1.5 s after it.
  invoke("attack", 0);
  invoke("failp", 1.5f);
}

void l4lion4::dead() {
  ++l4lion3::deadcount;
  pose(false, false, false, true, false);
}

void l4lion4::failp() {
  show(fail, true);
  show(Player, false);
  world().time().time_scale = 0;
}

void l4lion4::restart() {
  MissionFlow(*this).restart();
}

void l4lion4::main() {
  MissionFlow(*this).main();
}

}  // namespace veldt::game
