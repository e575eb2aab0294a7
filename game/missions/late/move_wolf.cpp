/*
 * Feeds stride() each frame with the positions of two marker objects, and separately lets a bullet
 * switch wolf1's animator from walking to its hit pose through a delayed call. The two paths share
 * no state: update() reads neither wolf1die nor the animator.
 */
#include "game/missions/late/move_wolf.h"

#include "engine/anim/animator_rig.h"
#include "engine/physics/collider.h"
#include "game/missions/late/stride.h"

namespace veldt::game {

void MoveWolf::describe(Describe<MoveWolf>& d) {
  d.schedules({"gethit"});
  d.field("wolf2tar", &MoveWolf::wolf2tar)
      .field("wolf1cube", &MoveWolf::wolf1cube)
      .field("wolf2cube", &MoveWolf::wolf2cube)
      .field("targetcubecenter", &MoveWolf::targetcubecenter)
      .field("wolf1currentposition", &MoveWolf::wolf1currentposition)
      .field("wolf2currentposition", &MoveWolf::wolf2currentposition)
      .field("speed", &MoveWolf::speed)
      .field("wolf1", &MoveWolf::wolf1)
      .field("wolf2", &MoveWolf::wolf2)
      .field("centercube", &MoveWolf::centercube)
      .field("wolf1die", &MoveWolf::wolf1die)
      .field("wolfff", &MoveWolf::wolfff)
      .method("gethit", &MoveWolf::gethit)
      .method("target2", &MoveWolf::target2);
}

void MoveWolf::start() {
  wolf1die = false;
  // Done before the wolf1 check, so wolf2's position is recorded even when wolf1 is not set.
  if (wolf2) wolf2currentposition = wolf2->object().position();
  if (!wolf1) return;
  for (const char* p : {"idle", "death", "howl", "gethit", "run"}) wolf1->set_bool(p, false);
  wolf1->set_bool("walk", true);
}

void MoveWolf::update() {
  if (!wolf1cube || !wolf2tar) return;
  stride(object(), wolf1cube->position(), wolf2tar->position(), speed);
}

void MoveWolf::on_trigger_enter(Collider& other) {
  if (other.object().tag != "bullet") return;
  wolf1die = true;
  // Each bullet queues its own call; a second one sets the same animator flags again.
  invoke("gethit", 1);
}

void MoveWolf::gethit() {
  if (!wolf1) return;
  wolf1->set_bool("walk", false);
  wolf1->set_bool("gethit", true);
  for (const char* p : {"idle", "death", "howl", "run", "runbite"}) wolf1->set_bool(p, false);
}

void MoveWolf::target2() {
  // Drops a pending gethit(): called 0.5 s after a bullet, it prevents the pose due at 1 s, while
  // wolf1die stays true.
  cancel_invoke();
}

}  // namespace veldt::game
