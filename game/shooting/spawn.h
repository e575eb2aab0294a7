#pragma once
// Spawning a copy of a template. Scenes keep their templates switched off, so the copy is
// switched on once it stands where it belongs.

#include "engine/core/world.h"

namespace veldt::game {

inline SceneObject* spawn(const SceneObject& original, Vec3 position, Quat rotation,
                          SceneObject* parent = nullptr) {
  World& w = original.world();
  SceneObject* copy = w.instantiate(original, position, rotation, parent);
  copy->set_active(true);
  return copy;
}

}  // namespace veldt::game
