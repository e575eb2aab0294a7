#pragma once
// The one move every walker of the later missions makes: face a point, then step in a straight
// line toward a goal by at most speed × frame time, landing on it when it is closer.

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace veldt::game {

inline void stride(const Component& script, SceneObject& walker, Vec3 facing, Vec3 goal,
                   float speed) {
  walker.look_at(facing);
  walker.set_position(
      move_towards(walker.position(), goal, speed * script.world().time().delta_time()));
}

inline void show(SceneObject* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace veldt::game
