/*
 * Runs a patrolling lion and its mission's win check in one component. The kill count is static
 * and l4lion4 adds to it as well, so update polls it each frame instead of waiting for a call. At
 * two kills it schedules Missionsuccess, which shows the panel and freezes game time.
 */
#include "game/missions/early/l4lion3.h"

#include <string>

#include "engine/anim/animator_rig.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/mission_steps.h"
#include "game/state/keys.h"
#include "game/state/mission_flow.h"

namespace veldt::game {

void l4lion3::describe(Describe<l4lion3>& d) {
  d.schedules({"Missionsuccess"});
  d.field("t1", &l4lion3::t1)
      .field("t2", &l4lion3::t2)
      .field("t3", &l4lion3::t3)
      .field("t4", &l4lion3::t4)
      .field("t5", &l4lion3::t5)
      .field("t6", &l4lion3::t6)
      .field("t7", &l4lion3::t7)
      .field("t8", &l4lion3::t8)
      .field("isdead", &l4lion3::isdead)
      .field("target", &l4lion3::target)
      .exactly(kWaypoints)
      .field("l", &l4lion3::l)
      .field("success", &l4lion3::success)
      .field("player", &l4lion3::player)
      .field("pause", &l4lion3::pause)
      .field("pausepanel", &l4lion3::pausepanel)
      .field("killed", &l4lion3::killed)
      .field("is_suc", &l4lion3::is_suc)
      .method("dead", &l4lion3::dead)
      .method("Missionsuccess", &l4lion3::Missionsuccess)
      .method("restart", &l4lion3::restart)
      .method("next", &l4lion3::next)
      .method("mian", &l4lion3::mian)
      .method("pauseon", &l4lion3::pauseon)
      .method("resume", &l4lion3::resume);
}

void l4lion3::start() {
  world().time().time_scale = 1;
  is_suc = isdead = false;
  for (bool* t : flags()) *t = false;
  // The count outlives the scene's objects, so it has to be cleared here, before the label below
  // prints it.
  deadcount = 0;
  show(success, false);
  show(pause, true);
  show(pausepanel, false);
  if (killed) killed->text = std::to_string(deadcount);
}

void l4lion3::update() {
  if (killed) killed->text = std::to_string(deadcount);
  // is_suc is set only inside Missionsuccess, so this block can repeat until that scheduled call
  // has run.
  if (deadcount == 2 && !is_suc) {
    invoke("Missionsuccess", 0);
    MissionFlow(*this).mark_success();
  }
  // The win check has to stay above this return: if this lion dies first, the second kill is still
  // noticed here.
  if (isdead) return;
  patrol();
}

void l4lion3::patrol() {
  if (target.size() != kWaypoints) return;  // the loader refuses such scenes
  SceneObject& self = object();
  auto t = flags();
  for (size_t i = 0; i < kWaypoints; ++i) {
    if (!stands_on(self, target[i])) continue;
    *t[i] = true;
    // The last flag stays set from the previous lap. Without clearing it at waypoint 6, all flags
    // would be set, next would stay 0 and waypoint 7 would be skipped.
    if (i == 6) t8 = false;
    if (i == 7) {
      // Starts the next lap: with t1 clear, the choice below falls back to waypoint 0, and after
      // that to 1, 2 and so on.
      for (size_t k = 0; k < 7; ++k) *t[k] = false;
      t8 = true;
    }
  }
  // Waypoint 0 until it is reached, then the first one whose flag is still clear.
  size_t next = 0;
  if (t1) {
    for (size_t k = 1; k < kWaypoints; ++k) {
      if (*t[k]) continue;
      next = k;
      break;
    }
  }
  if (target[next]) step_towards(self, target[next]->position(), 3, true);
}

void l4lion3::dead() {
  // Mended: a carcass struck again is not a second kill.
  if (isdead) return;
  ++deadcount;
  isdead = true;
  if (!l) return;
  for (const char* p : {"walk", "hit", "run"}) l->set_bool(p, false);
  l->set_bool("death", true);
}

void l4lion3::Missionsuccess() {
  is_suc = true;
  show(player, false);
  show(success, true);
  show(pause, false);
  MissionFlow(*this).mark_success();
  world().time().time_scale = 0;
}

void l4lion3::restart() {
  MissionFlow(*this).restart();
}

void l4lion3::next() {
  MissionFlow(*this).next();
}

void l4lion3::mian() {
  world().load_scene(scenes::kMenu);
}

void l4lion3::pauseon() {
  pause_play(world(), player, pausepanel, pause);
}

void l4lion3::resume() {
  resume_play(world(), player, pausepanel, pause);
}

}  // namespace veldt::game
