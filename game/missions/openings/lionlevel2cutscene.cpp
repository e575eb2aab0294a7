/*
 * Chains delayed calls that slow time, show and hide a blur and switch cameras, while update keeps
 * the lion sliding.
 */
#include "game/missions/openings/lionlevel2cutscene.h"

#include "engine/core/world.h"
#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

void lionlevel2cutscene::start() {
  world().time().time_scale = 1;
  invoke("cutlion", 0.4f);
}

void lionlevel2cutscene::update() {
  if (lion1 && target) slide(*lion1, *target, 2);
}

void lionlevel2cutscene::cutlion() {
  world().time().time_scale = 0.3f;
  // The delay counts game time: at scale 0.3, 0.7 lasts about 2.3 real seconds.
  invoke("bluron", 0.7f);
}

void lionlevel2cutscene::bluron() {
  show(blur, true);
  invoke("cutlion2", 1);
}

void lionlevel2cutscene::cutlion2() {
  world().time().time_scale = 0.3f;
  show(blur, false);
  show(cam1, false);
  show(cam2, true);
}

void lionlevel2cutscene::Begin() {
  world().load_scene("level2gameplay");
}

}  // namespace veldt::game
