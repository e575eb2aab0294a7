#pragma once
// The audio sink of headless runs: it plays nothing and remembers what was asked.

#include <string>
#include <vector>

#include "engine/core/services.h"

namespace veldt {

class RecordingAudio : public AudioOut {
 public:
  struct Played {
    std::string sound;
    Vec3 position;
    bool positional;
    float volume;
  };
  void play(std::string_view sound, Vec3 position, bool positional, float volume) override {
    played.push_back({std::string(sound), position, positional, volume});
  }
  void set_listener(Vec3, Vec3, Vec3) override {}
  void set_listener_volume(float v) override { volume_ = v; }
  float listener_volume() const override { return volume_; }
  void set_mix(AudioMix mix) override { mix_ = mix; }
  AudioMix mix() const override { return mix_; }

  std::vector<Played> played;

 private:
  float volume_ = 1;
  AudioMix mix_;
};

}  // namespace veldt
