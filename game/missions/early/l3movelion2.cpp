#include "game/missions/early/l3movelion2.h"

#include "engine/anim/animator_rig.h"
#include "game/missions/common/mission_steps.h"
#include "game/missions/early/movelion3.h"
#include "game/state/attack_counter.h"

namespace veldt::game {

void l3movelion2::start() {
  reset();
  attack = noblood = false;
  show(blood, false);
  show(player, true);
  show(failpanel, false);
}

// The point on the ground under `p`, at the height of the walker's own goal.
Vec3 l3movelion2::on_the_ground(Vec3 p) const {
  if (goal) p.y = goal->position().y;
  return p;
}

void l3movelion2::update() {
  SceneObject& self = object();
  // Kept: an unhurt attacker is still pulled back toward its goal while it closes on the player.
  if (!isrun && !isdead) walk();
  if (isrun && !isdead && !attack) walk();
  if (at_goal()) attack = true;
  if (attack && player) {
    if (l3) {
      l3->speed = 1;
      for (const char* p : {"walk", "hit", "run"}) l3->set_bool(p, false);
      l3->set_bool("attack", true);
    }
    step_towards(self, on_the_ground(player->position()), 3, true);
  }
  if (!player || !coincide(self.position(), on_the_ground(player->position()))) return;
  if (!isdead) {
    if (attack_counter_acts()) invoke("fail", 0);
  } else {
    noblood = true;
    invoke("dead", 0.3f);
  }
}

void l3movelion2::dead() {
  // After contact in death, neither the fall nor the kill count follows.
  if (noblood) return;
  fall(0.5f);
  movelion3::count_kill(blood);
}

void l3movelion2::fail() {
  show(player, false);
  show(failpanel, true);
}

}  // namespace veldt::game
