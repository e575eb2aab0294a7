/*
 * Follows the rig's animation after the frame's updates and fires the sound and the effect when
 * the whole part of its normalized time changes.
 */
#include "engine/view/rig_cue.h"

#include <cmath>

#include "engine/anim/animator_rig.h"
#include "engine/core/scene_object.h"
#include "engine/view/audio_source.h"

namespace veldt {

void RigCue::describe(Describe<RigCue>& d) {
  d.field("state", &RigCue::state)
      .field("sound", &RigCue::sound)
      .field("effect", &RigCue::effect)
      .field("volume", &RigCue::volume);
}

void RigCue::late_update() {
  AnimatorRig* rig = object().get_component_in_parent<AnimatorRig>();
  if (!rig || state.empty() || !rig->in_state(state)) {
    // Forgetting the cycle makes re-entering the state cue again, even at cycle 0.
    cycle_ = -1;
    return;
  }
  // Times 2.1 and 2.7 are both cycle 2 and cue once.
  long cycle = long(std::floor(rig->normalized_time()));
  if (cycle == cycle_) return;
  cycle_ = cycle;
  if (auto* source = object().get_component<AudioSource>()) source->play_one_shot(sound, volume);
  if (effect) {
    // Switching off first makes an effect that is still active run its on_enable again.
    effect->set_active(false);
    effect->set_active(true);
  }
}

}  // namespace veldt
