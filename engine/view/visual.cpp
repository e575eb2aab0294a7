/*
 * Finds an object's pose by walking from it up through its parents and copying from the first
 * animation source that qualifies.
 */
#include "engine/view/visual.h"

#include "engine/anim/animator_rig.h"
#include "engine/anim/clip_player.h"
#include "engine/core/scene_object.h"

namespace veldt {

void Visual::describe(Describe<Visual>& d) {
  d.field("model", &Visual::model)
      .field("colour", &Visual::colour)
      .field("alpha", &Visual::alpha)
      .field("visible", &Visual::visible)
      .field("shadow", &Visual::shadow)
      .field("variant", &Visual::variant);
}

VisualPose Visual::pose() const {
  VisualPose p;
  for (const SceneObject* o = &object(); o; o = o->parent()) {
    // A rig without a state is passed over, so a ClipPlayer on the same object can still pose it.
    if (auto* rig = o->get_component<AnimatorRig>(); rig && !rig->state().empty()) {
      p.state = rig->state();
      p.time = rig->state_time();
      p.clip_time = rig->phase();
      return p;
    }
    if (auto* clips = o->get_component<ClipPlayer>()) {
      if (const ClipPlayer::ClipState* s = clips->dominant()) {
        p.state = s->name;
        p.time = s->time;
        p.clip_time = ClipPlayer::phase(*s);
      }
      // A ClipPlayer ends the search even with no dominant clip: the default "idle" pose stands
      // and parents are not asked.
      return p;
    }
  }
  return p;
}

}  // namespace veldt
