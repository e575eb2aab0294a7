/*
 * Times an effect by the game clock: enabling stamps the start and age counts from it, so enabling
 * again restarts it.
 */
#include "engine/view/effect.h"

#include "engine/core/world.h"

namespace veldt {

void Effect::describe(Describe<Effect>& d) {
  d.field("kind", &Effect::kind).field("lifetime", &Effect::lifetime).field("size", &Effect::size);
}

void Effect::on_enable() {
  shown_ns_ = world().time().game_ns;
}

float Effect::age() const {
  return to_seconds(world().time().game_ns - shown_ns_);
}

}  // namespace veldt
