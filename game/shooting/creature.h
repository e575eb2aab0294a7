#pragma once
// Creatures are what carries an animation rig, on the struck object or above it (or, for a
// body made of parts, below it).

#include "engine/anim/animator_rig.h"
#include "engine/core/scene_object.h"

namespace veldt::game {

inline const AnimatorRig* creature_rig(const SceneObject& struck) {
  for (const SceneObject* o = &struck; o; o = o->parent())
    if (auto* rig = o->get_component<AnimatorRig>()) return rig;
  return struck.get_component_in_children<AnimatorRig>(true);
}

inline bool is_creature(const SceneObject& struck) {
  for (const SceneObject* o = &struck; o; o = o->parent())
    if (o->get_component<AnimatorRig>()) return true;
  return false;
}

// Dead as the player sees it: the rig asked to die or already in its death.
inline bool looks_dead(const SceneObject& creature) {
  const AnimatorRig* rig = creature_rig(creature);
  return rig && (rig->get_bool("death") || rig->in_state("death"));
}

}  // namespace veldt::game
