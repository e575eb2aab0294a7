/*
 * Plays sounds through the world's audio output, with play() and on_enable() both ending in
 * play_one_shot().
 */
#include "engine/view/audio_source.h"

#include "engine/core/world.h"

namespace veldt {

// The cast picks the one-argument overload of play_one_shot, as the bare name would be ambiguous.
void AudioSource::describe(Describe<AudioSource>& d) {
  d.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("spatial", &AudioSource::spatial)
      .field("play_on_awake", &AudioSource::play_on_awake)
      .method("play", &AudioSource::play)
      .method("play_one_shot",
              static_cast<void (AudioSource::*)(std::string_view)>(&AudioSource::play_one_shot));
}

void AudioSource::play() {
  play_one_shot(clip, 1);
}

void AudioSource::play_one_shot(std::string_view sound, float volume_scale) {
  // An empty clip or an inactive source is silently ignored, including when on_enable() asks.
  if (sound.empty() || !is_active_and_enabled()) return;
  world().audio().play(sound, object().position(), spatial, volume * volume_scale);
}

void AudioSource::on_enable() {
  if (play_on_awake) play();
}

}  // namespace veldt
