#include "game/missions/openings/opening_end.h"

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/res/log.h"
#include "game/state/keys.h"

namespace veldt::game {

// A result panel freezes game time and the next, restart and main buttons load at TimeScale 0:
// the opening would stand still on its first frame. It starts at normal speed; sequences that
// set their own pace do so after this.
void OpeningEnd::awake() {
  world().time().time_scale = 1;
}

void OpeningEnd::start() {
  if (seconds > 0) invoke("finish", seconds);
}

void OpeningEnd::finish() {
  cancel_invoke("finish");
  SceneSource* scenes = world().scene_source();
  if (scenes && scenes->has(scene)) {
    world().load_scene(scene);
    return;
  }
  log_line(world().active_scene() + ": OpeningEnd: no scene \"" + scene + "\", back to the menu");
  world().load_scene(scenes::kMenu);
}

}  // namespace veldt::game
