/*
 * Multiplies a small yaw onto the local rotation every update; a 0.02 s frame adds 0.1 degrees.
 */
#include "game/missions/openings/spheremove.h"

#include "engine/core/world.h"

namespace veldt::game {

void spheremove::update() {
  object().set_local_rotation(object().local_rotation() *
                              Quat::euler({0, 5 * world().time().delta, 0}));
}

}  // namespace veldt::game
