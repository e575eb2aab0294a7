#include "game/missions/openings/movelion.h"

#include "engine/core/world.h"
#include "game/missions/openings/opening_steps.h"

namespace veldt::game {

void movelion::on_enable() {
  invoke("move", 0);
}

void movelion::move() {
  if (!target) return;
  step_towards(object(), target->position(), 1, true);
  invoke("move", 0);
  // Removal drops the pending call with the object.
  if (coincide(object().position(), target->position())) world().destroy(&object());
}

}  // namespace veldt::game
