/*
 * Keeps the roar going through a method that re-invokes itself every second, and slows the clock
 * while the sequence plays.
 */
#include "game/missions/early/cutscenelion.h"

#include "engine/core/world.h"
#include "game/state/keys.h"

namespace veldt::game {

void cutscenelion::start() {
  if (lionsound) lionsound->set_active(false);
  invoke("sound", 0);
}

void cutscenelion::sound() {
  if (lionsound) lionsound->set_active(true);
  invoke("sound", 1);
}

void cutscenelion::update() {
  // Written on every frame, so a different scale set elsewhere lasts only until the next update.
  world().time().time_scale = 0.7f;
}

void cutscenelion::level1gameplay() {
  world().load_scene(scenes::kMission1);
}

}  // namespace veldt::game
