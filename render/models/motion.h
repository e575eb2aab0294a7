#pragma once
// Shapes of motion over time that the model poses share.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "render/frame.h"

namespace veldt::render {

inline float smooth01(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Angle of a looping cycle of `hz` cycles per second at normal speed.
inline float cycle(const Pose& pose, float hz) {
  return 2 * kPi * hz * pose.time * pose.speed;
}

// How far a one-shot move of `seconds` has got (0 to 1, held at 1).
inline float progress(const Pose& pose, float seconds) {
  return smooth01(pose.time * pose.speed / seconds);
}

// A jolt that peaks quickly and settles to `rest`.
inline float flinch(const Pose& pose, float rest = 0.3f) {
  float t = pose.time * pose.speed;
  if (t < 0.12f) return t / 0.12f;
  return std::max(rest, 1 - (t - 0.12f) / 0.45f);
}

enum class Action { idle, walk, run, attack, lunge, hit, howl, roar, death, eat };

inline Action action_of(const std::string& state) {
  if (state == "walk" || state == "pace" || state == "limp") return Action::walk;
  if (state == "run" || state == "runback" || state == "flee" || state == "charge")
    return Action::run;
  if (state == "attack" || state == "attck" || state == "bite" || state == "shoot" ||
      state == "fire")
    return Action::attack;
  if (state == "lunge" || state == "jump") return Action::lunge;
  if (state == "hit" || state == "gethit") return Action::hit;
  if (state == "howl") return Action::howl;
  if (state == "roar") return Action::roar;
  if (state == "death" || state == "dead" || state == "die") return Action::death;
  if (state == "eat" || state == "graze") return Action::eat;
  return Action::idle;
}

}  // namespace veldt::render
