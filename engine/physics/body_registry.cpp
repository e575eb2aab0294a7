/*
 * Cross-casts a world's physics backend to its registry side, giving null when it has none.
 */
#include "engine/physics/body_registry.h"

#include "engine/core/world.h"

namespace veldt {

BodyRegistry* BodyRegistry::of(const World& world) {
  return dynamic_cast<BodyRegistry*>(world.physics());
}

}  // namespace veldt
