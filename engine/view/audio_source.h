#pragma once
// A sound emitter on an object. Sounds are resource names, played through the world's audio
// output at the object's position (spatial) or flat.

#include <string>

#include "engine/core/component.h"

namespace veldt {

class AudioSource : public Component {
  VELDT_COMPONENT(AudioSource)
 public:
  std::string clip;  // the sound play() plays
  float volume = 1;
  // Kept for the audio output; the current AudioOut plays every sound once at pitch 1.
  float pitch = 1;
  bool loop = false;
  bool spatial = true;  // heard from the object's position; off: the same everywhere
  bool play_on_awake = true;

  static void describe(Describe<AudioSource>& d);

  // Plays `clip` (nothing when it is empty or the source is off).
  void play();
  // Plays another sound once, at `volume_scale` times the source's volume.
  void play_one_shot(std::string_view sound, float volume_scale);
  void play_one_shot(std::string_view sound) { play_one_shot(sound, 1); }

  void on_enable() override;
};

}  // namespace veldt
