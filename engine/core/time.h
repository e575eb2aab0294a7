#pragma once
// The clocks. Accumulated clocks are integer nanoseconds so long runs and small time scales
// lose no steps; scripts read floats.

#include <cstdint>

namespace veldt {

constexpr int64_t kNsPerSecond = 1'000'000'000;
// Saturates: a scene may set any float, and the conversion must stay defined.
inline int64_t to_ns(double seconds) {
  constexpr double kMaxSeconds = 9.0e9;  // just inside int64 nanoseconds
  if (!(seconds == seconds)) return 0;
  seconds = seconds < -kMaxSeconds ? -kMaxSeconds : seconds > kMaxSeconds ? kMaxSeconds : seconds;
  return static_cast<int64_t>(seconds * kNsPerSecond + (seconds >= 0 ? 0.5 : -0.5));
}
// The highest time scale the clocks take; a larger one set by a script counts as this.
constexpr double kMaxTimeScale = 100;
inline float to_seconds(int64_t ns) {
  return static_cast<float>(static_cast<double>(ns) / kNsPerSecond);
}

struct Time {
  // Global game-time multiplier: 0 freezes timed motion, physics and delayed calls.
  float time_scale = 1;
  // Physics step length in game seconds (the bullet camera scales it for slow motion).
  float fixed_delta = 0.02f;
  // Real frame time is clamped to this before it feeds the clocks.
  float max_delta = 1.0f / 3.0f;

  int64_t game_ns = 0;       // scaled, since the app started
  int64_t scene_ns = 0;      // scaled, since the current scene was loaded
  int64_t real_ns = 0;       // unscaled
  float delta = 0;           // game-time length of this frame
  float unscaled_delta = 0;  // real length of this frame
  uint64_t frame = 0;
  bool in_fixed_step = false;

  float game() const { return to_seconds(game_ns); }
  float scene() const { return to_seconds(scene_ns); }
  float real() const { return to_seconds(real_ns); }
  // What a script sees as the frame time: the step length inside physics steps.
  float delta_time() const { return in_fixed_step ? fixed_delta : delta; }
  // time_scale as the clocks apply it: within 0 to kMaxTimeScale, NaN as 0.
  double applied_scale() const {
    return time_scale > 0 ? (time_scale < kMaxTimeScale ? time_scale : kMaxTimeScale) : 0.0;
  }
};

}  // namespace veldt
