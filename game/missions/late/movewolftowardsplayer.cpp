/*
 * Picks the wolf's behaviour each frame from its distance to the player, measured before it steps.
 * Beyond 2.7 units it closes in at 5 units per game second; nearer, it howls and creeps at 0.1.
 * DeadWolf raises fordead, which makes update return before either branch, and start clears it
 * again.
 */
#include "game/missions/late/movewolftowardsplayer.h"

#include "engine/anim/animator_rig.h"
#include "engine/res/log.h"
#include "game/missions/common/mission_steps.h"

namespace veldt::game {

void movewolftowardsplayer::describe(Describe<movewolftowardsplayer>& d) {
  d.field("wolf", &movewolftowardsplayer::wolf)
      .field("blood", &movewolftowardsplayer::blood)
      .field("player", &movewolftowardsplayer::player)
      .field("cam", &movewolftowardsplayer::cam)
      .field("foranim", &movewolftowardsplayer::foranim)
      .field("fordead", &movewolftowardsplayer::fordead)
      .field("panel", &movewolftowardsplayer::panel)
      .method("DeadWolf", &movewolftowardsplayer::DeadWolf)
      .method("dead", &movewolftowardsplayer::dead);
}

void movewolftowardsplayer::start() {
  foranim = fordead = false;
  if (!wolf) return;
  wolf->set_bool("idle", false);
  wolf->set_bool("walk", true);
}

void movewolftowardsplayer::update() {
  if (!player) return;
  SceneObject& self = object();
  Vec3 goal = player->position();
  float d = distance(self.position(), goal);
  // Kept: logged on every such frame, dead or alive.
  if (d < 2.5f) log_line("less than 2.50");
  if (fordead) return;
  // At 2.6 units the wolf already howls and creeps, though the log line above needs less than 2.5.
  if (d > 2.7f) {
    step_towards(self, goal, 5, true);
    return;
  }
  if (wolf) {
    wolf->set_bool("idle", false);
    wolf->set_bool("walk", false);
    wolf->set_bool("howl", true);
    wolf->speed = 0.2f;
  }
  step_towards(self, goal, 0.1f, true);
}

void movewolftowardsplayer::DeadWolf() {
  log_line("yaehoo");
  if (wolf) {
    wolf->set_bool("howl", false);
    wolf->set_bool("death", true);
  }
  show(blood, true);
  if (wolf) {
    wolf->set_bool("idle", false);
    wolf->set_bool("walk", false);
    wolf->set_bool("howl", false);
    wolf->speed = 0.4f;
  }
  // Set outside the rig checks, so the object stops moving even when no rig is assigned.
  fordead = true;
}

void movewolftowardsplayer::dead() {
  show(panel, true);
}

}  // namespace veldt::game
