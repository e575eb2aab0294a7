#include "game/panels/falseblood.h"

#include "engine/core/world.h"

namespace veldt::game {

void falseblood::describe(Describe<falseblood>& d) {
  d.schedules({"off"});
  d.method("off", &falseblood::off);
}

// Each activation schedules its own removal; the first one due removes the effect.
void falseblood::on_enable() {
  invoke("off", 0.5f);
}

void falseblood::off() {
  world().destroy(&object());
}

}  // namespace veldt::game
