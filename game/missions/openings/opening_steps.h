#pragma once
// The moves the opening sequences repeat, beside the missions' own (show, step_towards):
// making one camera of a set the active one, and sliding an object straight to a mark.

#include "engine/core/scene_object.h"
#include "game/missions/common/mission_steps.h"

namespace veldt::game {

// A camera is active when its object is shown and the other cameras of the sequence hidden.
template <size_t N>
void make_active(SceneObject* const (&cameras)[N], size_t active) {
  for (size_t i = 0; i < N; ++i)
    if (i != active) show(cameras[i], false);
  show(cameras[active], true);
}

// Toward the mark at `speed` units per game second, landing on it when closer; no turn.
inline void slide(SceneObject& o, const SceneObject& mark, float speed) {
  step_towards(o, mark.position(), speed, false);
}

}  // namespace veldt::game
