/*
 * Loads the scene "level3gameplay" whenever level3() is called; no timer triggers it here.
 */
#include "game/missions/openings/load_level3.h"

#include "engine/core/world.h"

namespace veldt::game {

void LoadLevel3::level3() {
  world().load_scene("level3gameplay");
}

}  // namespace veldt::game
