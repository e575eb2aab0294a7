/*
 * Answers the pause press by swapping the views and setting the time scale to 0, which happens
 * even when some of the objects are unset.
 */
#include "game/panels/l10.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace veldt::game {

void L10::describe(Describe<L10>& d) {
  d.field("pause", &L10::pause)
      .field("pausepanel", &L10::pausepanel)
      .field("player", &L10::player)
      .method("pauseon", &L10::pauseon);
}

void L10::pauseon() {
  if (player) player->set_active(false);
  if (pause) pause->set_active(false);
  if (pausepanel) pausepanel->set_active(true);
  world().time().time_scale = 0;
}

}  // namespace veldt::game
