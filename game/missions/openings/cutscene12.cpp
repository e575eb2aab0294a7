/*
 * Runs three independent slides each frame; a null lion or mark skips that pair and leaves the
 * others moving.
 */
#include "game/missions/openings/cutscene12.h"

#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

void cutscene12::update() {
  if (Tareget) slide(object(), *Tareget, speed);
  if (lion1 && Tareget1) slide(*lion1, *Tareget1, speed);
  if (lion2 && Tareget2) slide(*lion2, *Tareget2, speed);
}

}  // namespace veldt::game
