/*
 * Turns an object on or off for a bound click; a binding with no target does nothing, as both
 * handlers check for null.
 */
#include "game/frontend/object_switch.h"

#include "engine/core/scene_object.h"

namespace veldt::game {

void ObjectSwitch::describe(Describe<ObjectSwitch>& d) {
  d.method("Show", &ObjectSwitch::Show).method("Hide", &ObjectSwitch::Hide);
}

void ObjectSwitch::Show(SceneObject* target) {
  if (target) target->set_active(true);
}

void ObjectSwitch::Hide(SceneObject* target) {
  if (target) target->set_active(false);
}

}  // namespace veldt::game
