#include "game/missions/openings/cutscene10.h"

#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

// Each time the object is shown, another "usama" 3 s ahead.
void cutscene10::on_enable() {
  invoke("usama", 3);
}

void cutscene10::update() {
  if (Tareget) slide(object(), *Tareget, speed);
}

void cutscene10::usama() {
  show(cam1, false);
  show(cam2, true);
  invoke("movelion2", 0);
}

void cutscene10::movelion2() {
  if (lion && Tareget1) slide(*lion, *Tareget1, 1);
  invoke("movelion2", 0);
}

}  // namespace veldt::game
