/*
 * Keeps the class-wide kill count and removes each lion one second after its death pose.
 */
#include "game/missions/common/l6movelion.h"

#include "engine/core/world.h"

namespace veldt::game {

void l6movelion::on_enable() {
  // This is the shared kill count, which hides Walker::count, the hits taken.
  count = 0;
  goal = world().find_with_tag("Respawn");
  isdead = false;
}

void l6movelion::dead() {
  ++count;
  pose(false, false, false, true);  // at the speed it had
  invoke("des", 1);
}

void l6movelion::des() {
  world().destroy(&object());
}

}  // namespace veldt::game
