#pragma once
// The move the wildlife makes: face one point, then step toward another (often the same) at
// `speed` units per game second, landing on it when it is closer than one step.

#include "game/missions/common/mission_steps.h"

namespace veldt::game {

inline void stride(SceneObject& walker, Vec3 facing, Vec3 goal, float speed) {
  walker.look_at(facing);
  step_towards(walker, goal, speed, false);
}

}  // namespace veldt::game
