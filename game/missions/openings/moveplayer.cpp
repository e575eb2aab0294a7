/*
 * Each call covers one frame's step at 20 units per game second; a null player or mark does
 * nothing.
 */
#include "game/missions/openings/moveplayer.h"

#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

void moveplayer::left() {
  if (player && leftside) slide(*player, *leftside, 20);
}

void moveplayer::right() {
  if (player && rightside) slide(*player, *rightside, 20);
}

}  // namespace veldt::game
