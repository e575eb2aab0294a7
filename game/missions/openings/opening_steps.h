#pragma once
// The moves the opening sequences repeat: showing and hiding, making one camera of a set the
// active one, and sliding an object straight toward a mark at a pace in game seconds.

#include <initializer_list>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace veldt::game {

inline void show(SceneObject* o, bool on) {
  if (o) o->set_active(on);
}

// A camera is active when its object is shown and the other cameras of the sequence hidden.
template <size_t N>
void make_active(SceneObject* const (&cameras)[N], size_t active) {
  for (size_t i = 0; i < N; ++i)
    if (i != active) show(cameras[i], false);
  show(cameras[active], true);
}

// Straight toward the mark by at most speed x frame time, landing on it when closer; no turn.
inline void slide(SceneObject& o, const SceneObject& mark, float speed) {
  o.set_position(move_towards(o.position(), mark.position(), speed * o.world().time().delta));
}

}  // namespace veldt::game
