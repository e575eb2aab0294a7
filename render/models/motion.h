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

// A body giving way: the legs buckle, then it topples over under gravity, turning ever faster
// until it strikes the ground, and rocks back once before it lies still.
struct Collapse {
  float buckle = 0;  // 0 standing, 1 legs folded
  float fall = 0;    // 0 upright, 1 on the ground
  float bleed = 0;   // how far the blood has spread over the carcass, 0 to 1
};

inline Collapse collapse(const Pose& pose) {
  const float t = pose.time * pose.speed;
  const float buckle_time = 0.22f, topple_time = 0.45f, settle_time = 0.3f;
  Collapse c;
  c.buckle = smooth01(t / buckle_time);
  c.bleed = smooth01((t - 0.3f) / 1.5f);
  const float s = (t - 0.6f * buckle_time) / topple_time;  // it tips before the legs are folded
  if (s <= 0) return c;
  // Constant angular acceleration: the angle grows with the square of time, as a tipping
  // body's does before it lands.
  if (s < 1) {
    c.fall = s * s;
    return c;
  }
  const float after = (s - 1) * topple_time / settle_time;
  c.fall = 1 - 0.07f * std::sin(std::min(after, 1.0f) * kPi);
  return c;
}

// A stepping gait: each foot is planted for `stance` of every cycle of `length` model units of
// ground, and rises up to `lift` as it swings forward.
struct Stride {
  float length = 1;
  float stance = 0.6f;
  float lift = 0.1f;
};

// Cycles of a gait covered so far: from the ground travelled when it is tracked, so the
// cadence follows the speed the scripts give; else on time at `natural_speed`.
inline float stride_cycles(const Pose& pose, const Stride& stride, float natural_speed) {
  const float ground = pose.tracked ? pose.distance : pose.time * pose.speed * natural_speed;
  return ground / stride.length;
}

// A foot's place, at `cycles` of its own cycle, relative to where it rests under its hip:
// {forward, up}. While planted it moves back exactly as fast as the body moves on, so it stays
// put on the ground; then it swings forward through the air to plant again.
inline Vec2 foot_offset(const Stride& s, float cycles) {
  const float p = cycles - std::floor(cycles);
  const float reach = s.stance * s.length;  // ground the body covers over one stance
  if (p < s.stance) return {reach * (0.5f - p / s.stance), 0};
  const float swing = (p - s.stance) / (1 - s.stance);
  return {reach * (smooth01(swing) - 0.5f), s.lift * std::sin(kPi * swing)};
}

enum class Action { Idle, Walk, Run, Attack, Lunge, Hit, Howl, Roar, Death, Eat };

inline Action action_of(const std::string& state) {
  if (state == "walk" || state == "pace" || state == "limp") return Action::Walk;
  if (state == "run" || state == "runback" || state == "flee" || state == "charge")
    return Action::Run;
  if (state == "attack" || state == "attck" || state == "bite" || state == "shoot" ||
      state == "fire")
    return Action::Attack;
  if (state == "lunge" || state == "jump") return Action::Lunge;
  if (state == "hit" || state == "gethit") return Action::Hit;
  if (state == "howl") return Action::Howl;
  if (state == "roar") return Action::Roar;
  if (state == "death" || state == "dead" || state == "die") return Action::Death;
  if (state == "eat" || state == "graze") return Action::Eat;
  return Action::Idle;
}

}  // namespace veldt::render
