/*
 * Steps through four views, each method setting what its view shows and scheduling the next, until
 * cam4 schedules nothing.
 */
#include "game/missions/openings/cutscene5.h"

#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

// Hides the free make_active, hence the game:: below; camera counts from 0, so cam4 passes 3.
void cutscene5::make_active(int camera) {
  SceneObject* const cameras[] = {camera1, camera2, camera3, camera4};
  game::make_active(cameras, camera);
}

void cutscene5::start() {
  show(cowsound, true);
  show(cow, true);
  show(hero1, false);
  show(hero2, false);
  show(lion, false);
  make_active(0);
  invoke("cam2", 5);
}

void cutscene5::cam2() {
  show(lionsound, true);
  show(lion, true);
  show(cowsound, false);
  show(cow, false);
  show(hero1, false);
  show(hero2, false);
  make_active(1);
  invoke("cam3", 2);
}

void cutscene5::cam3() {
  show(gunfire, true);
  show(hero1, true);
  show(hero2, true);
  show(lionsound, false);
  show(cow, false);
  show(lion, false);
  make_active(2);
  invoke("cam4", 5);
}

void cutscene5::cam4() {
  // cam3 hid the cow and the lion, so both must be shown again here.
  show(cow, true);
  show(hero1, true);
  show(hero2, true);
  show(lion, true);
  show(gunfire, false);
  make_active(3);
}

}  // namespace veldt::game
