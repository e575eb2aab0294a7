#pragma once
// What the world asks of the parts beneath and beside it. Each is implemented elsewhere
// (physics on Bullet, scene files, audio output) and handed to the world by the app.

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace veldt {

class World;

// Physics: the world calls step() from its own accumulator, once per physics step.
class PhysicsBackend {
 public:
  virtual ~PhysicsBackend() = default;
  // Advances one step of `dt` game seconds and delivers trigger events of that step.
  virtual void step(float dt) = 0;
};

// Scene building by name. Names come from data: an implementation looks them up in its
// catalogue and never turns one into a path unchecked.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool has(std::string_view name) const = 0;
  // Builds the named scene's objects into `world` (dormant: the world wakes them). Returns an
  // empty string on success, else the error (file, location, problem); on error nothing of the
  // scene is left in the world.
  virtual std::string build(std::string_view name, World& world) = 0;
  // The scene that plays before the named one when a script loads it (the file's "opening");
  // empty when it has none or the file cannot be read (its build then reports why).
  virtual std::string opening(std::string_view name) const { return {}; }
  // The scene a script's load of `name` enters while `active` is in: the named scene, or the
  // opening that plays before it (docs/scene-format.md). Tools that show a scene as it is do
  // not ask.
  virtual std::string entered_for(std::string_view name, std::string_view active) const {
    return std::string(name);
  }
};

// The player's volumes, 0 to 1: one-shot effects (shots, animals, clicks), and the loops of
// music and ambience. Each sound's own volume is multiplied by its kind's gain.
struct AudioMix {
  float effects = 1;
  float music = 1;
  friend bool operator==(AudioMix, AudioMix) = default;
};

// Sound requests by name. Headless runs record them.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void play(std::string_view sound, Vec3 position, bool positional, float volume) = 0;
  virtual void set_listener(Vec3 position, Vec3 forward, Vec3 up) = 0;
  virtual void set_listener_volume(float volume) = 0;
  virtual float listener_volume() const = 0;
  virtual void set_mix(AudioMix mix) = 0;
  virtual AudioMix mix() const = 0;
};

}  // namespace veldt
