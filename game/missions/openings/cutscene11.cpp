/*
 * Slides its own object toward Tareget each frame; null leaves it still.
 */
#include "game/missions/openings/cutscene11.h"

#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

void cutscene11::update() {
  if (Tareget) slide(object(), *Tareget, speed);
}

}  // namespace veldt::game
