/*
 * Tests one configured cause against the animal's current pose and place, keeping no state between
 * calls.
 */
#include "game/panels/fail_cause.h"

#include "engine/anim/animator_rig.h"
#include "engine/core/scene_object.h"

namespace veldt::game {

void FailCause::describe(Describe<FailCause>& d) {
  d.field("animal", &FailCause::animal)
      .field("pose", &FailCause::pose)
      .field("at", &FailCause::at)
      .field("key", &FailCause::key);
}

bool FailCause::holds() const {
  // A cause without a key never holds, so FailReason goes on to the next one.
  if (!animal || key.empty()) return false;
  if (!pose.empty()) {
    const auto* rig = animal->get_component<AnimatorRig>();
    if (!rig || !rig->get_bool(pose)) return false;
  }
  return !at || coincide(animal->position(), at->position());
}

}  // namespace veldt::game
