#pragma once
// The sound of a watched replay: the watched game's sounds, and the savanna's bed under them,
// reach the audio device as the live game's do, but only while the attempt plays at 1x. As in
// a video player's slow and fast motion the watch is silent otherwise: at 0.25x each sound would
// play at its own pace against a picture four times slower, out of step with it, and at 4x four
// seconds of sounds a second would pile up and take the device's sources from one another.
// Paused, it is silent too.

#include "app/ambience.h"
#include "engine/core/services.h"

namespace veldt {

class AudioDevice;

class WatchSound : public AudioOut {
 public:
  explicit WatchSound(AudioDevice& device) : device_(device) {}
  ~WatchSound() override;  // what the watch sounds stops with it

  // Heard from now on, or silent: falling silent stops what sounds at once.
  void set_heard(bool heard);
  bool heard() const { return heard_; }
  // The bed of the watched world's place and its birds; call after each watched frame.
  void update(World& watched);

  void play(std::string_view sound, Vec3 position, bool positional, float volume) override;
  void set_listener(Vec3 position, Vec3 forward, Vec3 up) override;
  // The player's volumes and sound switch stay the live game's: what the watched game sets from
  // its recorded preference values is kept here and never reaches the device.
  void set_listener_volume(float volume) override { listener_volume_ = volume; }
  float listener_volume() const override { return listener_volume_; }
  void set_mix(AudioMix mix) override { mix_ = mix; }
  AudioMix mix() const override { return mix_; }

 private:
  AudioDevice& device_;
  Ambience bed_;
  bool heard_ = false;
  float listener_volume_ = 1;
  AudioMix mix_;
};

}  // namespace veldt
