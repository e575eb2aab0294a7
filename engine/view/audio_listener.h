#pragma once
// Where sound is heard from: while enabled and active, it hands its object's pose to the
// world's audio output every frame. The listener volume lives on the audio output.

#include "engine/core/component.h"

namespace veldt {

class AudioListener : public Component {
  VELDT_COMPONENT(AudioListener)
 public:
  static void describe(Describe<AudioListener>& d) {}

  void late_update() override;
};

}  // namespace veldt
