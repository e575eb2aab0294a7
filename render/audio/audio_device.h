#pragma once
// Sound output on OpenAL. Sounds are added by name (made in memory, or read from a folder of
// files) and played once (in 3D at a world position, or flat) or looped for ambience. When no
// output device opens, one line goes to the platform log and every call does nothing: the game
// plays on in silence. One device per process: OpenAL's current context is process-wide.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/services.h"

namespace veldt {

class AudioDevice : public AudioOut {
 public:
  // Sources in use at once, one-shots and loops together; a new one-shot beyond this takes the
  // place of the oldest one-shot.
  static constexpr int kMaxSources = 32;
  // Distance in metres within which a positional sound plays at full volume.
  static constexpr float kReferenceDistance = 10;
  // Beyond this distance a positional sound fades no further.
  static constexpr float kMaxDistance = 400;

  // Opens the default output device.
  AudioDevice();
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool is_open() const { return out_ != nullptr; }

  // Loads every .wav file of `folder` (16-bit mono) under its name without the extension; a
  // name already loaded keeps its sound. Files that fail are logged and skipped. Returns the
  // number of sounds loaded.
  int load_folder(const std::filesystem::path& folder);
  // Adds a sound made in memory (16-bit mono); a name already loaded keeps its sound. False
  // without a device or when the device refuses it (logged).
  bool add_sound(std::string_view name, const std::vector<int16_t>& samples, int sample_rate);
  bool has_sound(std::string_view name) const;
  // Asked for a sound played before it is there, so it can be made on first use; `make` adds
  // it (add_sound) and answers whether it did.
  void make_missing_with(std::function<bool(std::string_view)> make);

  // Plays a sound once: from `position` in world space when `positional`, else flat. A name
  // with no sound that cannot be made is logged once and ignored.
  void play(std::string_view sound, Vec3 position, bool positional, float volume) override;
  // Plays a sound once from `position`, in the ambience's mix rather than the effects'.
  void play_ambient(std::string_view sound, Vec3 position, float volume);
  // Starts a flat, looping sound (ambience). Returns its id for stop_loop, 0 if none started.
  int play_loop(std::string_view sound, float volume);
  void stop_loop(int id);
  void stop_all();

  void set_listener(Vec3 position, Vec3 forward, Vec3 up) override;
  // Scales everything heard: the sound switch sets 0 or 1.
  void set_listener_volume(float volume) override;
  float listener_volume() const override { return listener_volume_; }
  // A game sent to the background is silent: one-shots stop, loops wait and go on when the
  // game comes back. Sounds asked for meanwhile are dropped.
  void set_suspended(bool suspended);
  bool suspended() const { return suspended_; }

  // Two mixes under the listener's volume, each with its own gain (a player's sliders): the
  // effects (the one-shots) and the ambience (the loops and play_ambient). Sounding sources
  // follow at once.
  enum class Mix { effects, ambience };
  void set_mix_volume(Mix mix, float volume);
  float mix_volume(Mix mix) const { return mix_volume_[static_cast<int>(mix)]; }
  // The same for the game's settings: their music volume is the ambience's.
  void set_mix(AudioMix mix) override {
    set_mix_volume(Mix::effects, mix.effects);
    set_mix_volume(Mix::ambience, mix.music);
  }
  AudioMix mix() const override { return {mix_volume(Mix::effects), mix_volume(Mix::ambience)}; }

  // Returns the sources of finished one-shots to the pool; call once a frame.
  void update();
  // Sources in use, one-shots and loops together: sounding, or ended since the last update().
  int playing_count() const;
  // Of those, the loops.
  int looping_count() const;

 private:
  struct Output;
  std::unique_ptr<Output> out_;  // null when no device opened
  float listener_volume_ = 1;
  float mix_volume_[2] = {1, 1};
  bool suspended_ = false;
};

}  // namespace veldt
