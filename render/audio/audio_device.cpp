/*
 * Plays named sounds through a limited pool of OpenAL sources. A play call finds or makes the
 * buffer, acquires a source, starts it and lists it as a voice; update(), a stop call or a newer
 * sound later releases the source for reuse. Output owns the OpenAL objects and exists only when a
 * device opened, so a null out_ is the test for silence throughout. Volumes are kept on the
 * AudioDevice and in the voices, so gains can be worked out again when a mix changes.
 */
#include "render/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/res/log.h"
#include "render/audio/wav_file.h"

namespace veldt {

namespace {

// The world is left-handed (forward +Z, right +X); OpenAL is right-handed. Mirroring Z keeps
// a sound on the listener's right in the right ear.
struct AlVec {
  // Wrapped in a struct so that to_al() can return it by value and callers can pass the array to
  // the OpenAL vector calls.
  ALfloat v[3];
};
// For example, (1, 2, 3) becomes (1, 2, -3). Positions and directions must both go through here,
// or they would disagree about what is in front.
AlVec to_al(Vec3 p) {
  return {{p.x, p.y, -p.z}};
}

// NaN and volumes below zero are silent.
float gain_of(float volume) {
  // A comparison with NaN is false, which sends it to 0. Volumes above 1 pass unchanged.
  return volume > 0 ? volume : 0;
}

}  // namespace

// A created source is in either voices or idle, except between acquire() and start(), when the
// caller holds it.
struct AudioDevice::Output {
  struct Voice {
    ALuint source;
    int loop_id;   // 0 for a one-shot
    // Kept apart from the source's gain so that set_mix_volume() can recompute that gain.
    float volume;  // as asked, before its mix's gain
    Mix mix;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::map<std::string, ALuint, std::less<>> buffers;
  std::set<std::string, std::less<>> reported_missing;
  std::function<bool(std::string_view)> make_missing;
  std::vector<Voice> voices;  // sounding, oldest first
  std::vector<ALuint> idle;
  // Counts sources generated, not those in use; it does not fall on release, because the source
  // goes to idle.
  int created = 0;
  // Starts at 1 because 0 marks a one-shot and is play_loop()'s answer for failure.
  int next_loop_id = 1;

  // The order matters: OpenAL refuses to delete a buffer still attached to a source, so sources go
  // first. Both need the context current, and the context has to go before its device is closed.
  ~Output() {
    if (context) {
      for (const Voice& voice : voices) idle.push_back(voice.source);
      for (ALuint source : idle) alDeleteSources(1, &source);
      for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  std::optional<ALuint> buffer(std::string_view name) {
    if (auto it = buffers.find(name); it != buffers.end()) return it->second;
    // The maker adds the sound to buffers itself, so its yes is confirmed by a second lookup. A
    // name that fails is logged once, but the maker is asked again on each later play.
    if (make_missing && make_missing(name)) {
      if (auto it = buffers.find(name); it != buffers.end()) return it->second;
    }
    if (reported_missing.emplace(name).second) {
      log_line("audio: no sound named \"" + std::string(name) + "\"");
    }
    return std::nullopt;
  }

  // Tries an idle source, then a new one while under the limit, then the oldest one-shot's. Gives
  // nothing when only loops are left to take from. The result is in neither list, so the caller
  // must pass it to start() or it is lost to the pool.
  std::optional<ALuint> acquire() {
    if (idle.empty() && created < kMaxSources) {
      ALuint source = 0;
      // Clears any earlier error, so the check below speaks only for alGenSources.
      alGetError();
      alGenSources(1, &source);
      if (alGetError() == AL_NO_ERROR) {
        ++created;
        idle.push_back(source);
      }
    }
    if (idle.empty()) {
      // A fresh shot matters more than the tail of an old one; loops keep their sources.
      auto oldest = std::find_if(voices.begin(), voices.end(),
                                 [](const Voice& voice) { return voice.loop_id == 0; });
      // release() puts the source into idle, where the lines below pick it up.
      if (oldest != voices.end()) release(oldest - voices.begin());
    }
    if (idle.empty()) return std::nullopt;
    ALuint source = idle.back();
    idle.pop_back();
    return source;
  }

  // Erasing shifts later voices down by one, so a loop that releases must not advance its index.
  // The order of the rest is kept, which acquire() needs to find the oldest.
  void release(ptrdiff_t index) {
    ALuint source = voices[index].source;
    alSourceStop(source);
    // Detached after the stop, since OpenAL does not let a playing source change its buffer.
    alSourcei(source, AL_BUFFER, 0);
    voices.erase(voices.begin() + index);
    idle.push_back(source);
  }

  // Sources are reused and keep their old settings, so whatever can differ between sounds is set
  // anew here. A volume of 0.5 in a mix at 0.4 gives a gain of 0.2.
  void start(ALuint source, ALuint buffer, float volume, Mix mix, float mix_gain,
             std::optional<Vec3> position, int loop_id) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, gain_of(volume) * mix_gain);
    alSourcei(source, AL_LOOPING, loop_id != 0 ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_REFERENCE_DISTANCE, kReferenceDistance);
    alSourcef(source, AL_MAX_DISTANCE, kMaxDistance);
    // A flat sound sits on the listener, so it keeps its volume and the centre.
    alSourcei(source, AL_SOURCE_RELATIVE, position ? AL_FALSE : AL_TRUE);
    alSourcefv(source, AL_POSITION, to_al(position.value_or(Vec3{})).v);
    alSourcePlay(source);
    voices.push_back({source, loop_id, volume, mix});
  }
};

AudioDevice::AudioDevice() {
  auto out = std::make_unique<Output>();
  out->device = alcOpenDevice(nullptr);
  if (out->device) out->context = alcCreateContext(out->device, nullptr);
  // On failure the local Output is destroyed on return, closing whatever was opened, and out_
  // stays null.
  if (!out->context || !alcMakeContextCurrent(out->context)) {
    log_line("audio: no output device, sound is off");
    return;
  }
  // With the reference distance of 10, a sound 100 away plays at 10/100, a tenth of its gain; from
  // 400 on it stays at 10/400.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  out_ = std::move(out);
}

AudioDevice::~AudioDevice() = default;

int AudioDevice::load_folder(const std::filesystem::path& folder) {
  if (!out_) return 0;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".wav") files.push_back(entry.path());
  }
  // A folder that cannot be opened yields no entries and sets ec, so the loop above is simply
  // skipped.
  if (ec) {
    log_line("audio: " + folder.string() + ": " + ec.message());
    return 0;
  }
  // Directory order is unspecified; sorting makes the load and log order repeatable.
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const auto& path : files) {
    std::string name = path.stem().string();
    if (out_->buffers.contains(name)) continue;
    WavData wav;
    std::string error = read_wav(path, wav);
    // add_sound() uploads the samples as mono, and OpenAL does not place multichannel buffers in
    // space.
    if (error.empty() && wav.channels != 1) {
      error = path.string() + ": " + std::to_string(wav.channels) + " channels, expected mono";
    }
    if (error.empty() && wav.samples.empty()) error = path.string() + ": no samples";
    if (!error.empty()) {
      log_line("audio: " + error);
      continue;
    }
    if (add_sound(name, wav.samples, wav.sample_rate)) ++loaded;
  }
  return loaded;
}

bool AudioDevice::add_sound(std::string_view name, const std::vector<int16_t>& samples,
                            int sample_rate) {
  if (!out_ || out_->buffers.find(name) != out_->buffers.end()) return false;
  ALuint buffer = 0;
  alGetError();
  alGenBuffers(1, &buffer);
  // The size is in bytes, so 1000 samples are passed as 2000. OpenAL copies the data, and the
  // caller's vector may go afterwards.
  alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sample_rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    log_line("audio: " + std::string(name) + ": the device refused the sound");
    return false;
  }
  out_->buffers.emplace(std::string(name), buffer);
  return true;
}

bool AudioDevice::has_sound(std::string_view name) const {
  return out_ && out_->buffers.find(name) != out_->buffers.end();
}

void AudioDevice::make_missing_with(std::function<bool(std::string_view)> make) {
  if (out_) out_->make_missing = std::move(make);
}

void AudioDevice::play(std::string_view sound, Vec3 position, bool positional, float volume) {
  if (!out_ || suspended_) return;
  std::optional<ALuint> buffer = out_->buffer(sound);
  if (!buffer) return;
  std::optional<ALuint> source = out_->acquire();
  if (!source) return;
  out_->start(*source, *buffer, volume, Mix::effects, mix_volume(Mix::effects),
              positional ? std::optional(position) : std::nullopt, 0);
}

void AudioDevice::play_ambient(std::string_view sound, Vec3 position, float volume) {
  if (!out_) return;
  std::optional<ALuint> buffer = out_->buffer(sound);
  if (!buffer) return;
  std::optional<ALuint> source = out_->acquire();
  if (!source) return;
  out_->start(*source, *buffer, volume, Mix::ambience, mix_volume(Mix::ambience), position, 0);
}

// The id is drawn only once a source is in hand, so a failed start uses none up.
int AudioDevice::play_loop(std::string_view sound, float volume) {
  if (!out_ || suspended_) return 0;
  std::optional<ALuint> buffer = out_->buffer(sound);
  if (!buffer) return 0;
  std::optional<ALuint> source = out_->acquire();
  if (!source) return 0;
  int id = out_->next_loop_id++;
  out_->start(*source, *buffer, volume, Mix::ambience, mix_volume(Mix::ambience), std::nullopt,
              id);
  return id;
}

void AudioDevice::stop_loop(int id) {
  // Without the test for 0, the search would match the first one-shot, whose loop_id is 0. An id
  // already stopped finds nothing and is ignored.
  if (!out_ || id == 0) return;
  auto& voices = out_->voices;
  auto it = std::find_if(voices.begin(), voices.end(),
                         [id](const Output::Voice& voice) { return voice.loop_id == id; });
  if (it != voices.end()) out_->release(it - voices.begin());
}

void AudioDevice::stop_all() {
  if (!out_) return;
  while (!out_->voices.empty()) out_->release(0);
}

void AudioDevice::set_suspended(bool suspended) {
  // Repeating the current state must do nothing: alSourcePlay on a loop that is already playing
  // would restart it from the beginning.
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (!out_) return;
  auto& voices = out_->voices;
  for (size_t i = 0; i < voices.size();) {
    if (voices[i].loop_id == 0 && suspended) {
      out_->release(static_cast<ptrdiff_t>(i));
      continue;
    }
    if (suspended) {
      alSourcePause(voices[i].source);
    } else {
      // On a paused source this continues from where it stopped.
      alSourcePlay(voices[i].source);
    }
    ++i;
  }
}

void AudioDevice::set_listener(Vec3 position, Vec3 forward, Vec3 up) {
  if (!out_) return;
  AlVec at = to_al(forward), top = to_al(up);
  // OpenAL expects the forward vector first, then up.
  const ALfloat orientation[6] = {at.v[0], at.v[1], at.v[2], top.v[0], top.v[1], top.v[2]};
  alListenerfv(AL_POSITION, to_al(position).v);
  alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::set_listener_volume(float volume) {
  // Stored even without a device, so listener_volume() still reports what was set.
  listener_volume_ = gain_of(volume);
  if (out_) alListenerf(AL_GAIN, listener_volume_);
}

void AudioDevice::set_mix_volume(Mix mix, float volume) {
  mix_volume_[static_cast<int>(mix)] = gain_of(volume);
  if (!out_) return;
  for (const Output::Voice& voice : out_->voices) {
    // Worked out from the volume first asked for, so a mix taken to 0 and back to 1 returns a 0.5
    // voice to 0.5.
    if (voice.mix == mix) alSourcef(voice.source, AL_GAIN, gain_of(voice.volume) * mix_volume(mix));
  }
}

void AudioDevice::update() {
  if (!out_) return;
  auto& voices = out_->voices;
  for (size_t i = 0; i < voices.size();) {
    ALint state = AL_STOPPED;
    alGetSourcei(voices[i].source, AL_SOURCE_STATE, &state);
    // Loops are left for stop_loop() and stop_all(). After a release the next voice sits at the
    // same index, so i moves on only in the other branch.
    if (voices[i].loop_id == 0 && state == AL_STOPPED) {
      out_->release(static_cast<ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

int AudioDevice::playing_count() const {
  return out_ ? static_cast<int>(out_->voices.size()) : 0;
}

int AudioDevice::looping_count() const {
  if (!out_) return 0;
  return static_cast<int>(
      std::count_if(out_->voices.begin(), out_->voices.end(),
                    [](const Output::Voice& voice) { return voice.loop_id != 0; }));
}

}  // namespace veldt
