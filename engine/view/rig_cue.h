#pragma once
// Sound and flash that keep time with an animation: each time the rig of this object (or of
// its nearest parent with one) begins a cycle of `state`, the cue plays `sound` through the
// object's audio source and shows `effect` again, so its effect replays. A man firing his rifle
// flashes and bangs once per firing cycle.

#include <string>

#include "engine/core/component.h"

namespace veldt {

class RigCue : public Component {
  VELDT_COMPONENT(RigCue)
 public:
  std::string state;
  std::string sound;              // "": silent
  SceneObject* effect = nullptr;  // re-shown each cycle; none: no flash
  float volume = 1;

  static void describe(Describe<RigCue>& d);

  void late_update() override;

 private:
  long cycle_ = -1;  // the cycle last cued; -1 outside the state
};

}  // namespace veldt
