#include "game/frontend/level_alias.h"

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/res/log.h"
#include "game/state/keys.h"

namespace veldt::game {

// An alias scene has nothing to show: rather than leave the player on an empty screen when
// the mission is missing, go back to the menu.
void LevelAlias::start() {
  SceneSource* scenes = world().scene_source();
  if (scenes && scenes->has(scene)) {
    world().load_scene(scene);
    return;
  }
  log_line(world().active_scene() + ": LevelAlias: no scene \"" + scene + "\", back to the menu");
  world().load_scene(scenes::kMenu);
}

}  // namespace veldt::game
