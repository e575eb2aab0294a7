#include "game/missions/openings/movezebr.h"

#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

void movezebr::start() {
  show(zeb2, true);
  invoke("oncam3", 3);
}

void movezebr::update() {
  if (Tareget) slide(object(), *Tareget, speed);
}

void movezebr::oncam3() {
  show(zeb2, true);
  show(cam1, false);
  show(cam2, false);
  show(cam3, true);
  show(Zebra, false);
  if (ali) {
    ali->set_bool("Idle", false);
    ali->set_bool("run", true);
  }
  invoke("movelion", 3);
  invoke("movelion2", 3);
}

// Each runs once per frame for as long as the scene lasts; an arrived lion stays on the mark.
void movezebr::movelion() {
  if (lion && Tareget) slide(*lion, *Tareget, 1);
  invoke("movelion", 0);
}

void movezebr::movelion2() {
  if (lion2 && Tareget) slide(*lion2, *Tareget, 1);
  invoke("movelion2", 0);
}

void movezebr::oncam2() {
  show(cam1, false);
  show(cam2, true);
  show(cam3, false);
  show(lion, true);
  show(lion2, true);
}

}  // namespace veldt::game
