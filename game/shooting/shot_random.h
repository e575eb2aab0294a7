#pragma once
// The random draws of the shooting scripts: one process-wide generator with a fixed seed, so
// a headless run is the same every time. It counts its draws, so a replay can start it where
// the recorded attempt found it.

#include <cmath>
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace veldt::game {

class ShotGenerator {
 public:
  using result_type = std::mt19937::result_type;
  static constexpr uint32_t kSeed = 20240601u;
  static constexpr result_type min() { return std::mt19937::min(); }
  static constexpr result_type max() { return std::mt19937::max(); }
  result_type operator()() {
    ++draws_;
    return engine_();
  }
  uint64_t draws() const { return draws_; }
  // Back to the seed and on by `draws` draws.
  void restart_at(uint64_t draws) {
    engine_.seed(kSeed);
    engine_.discard(draws);
    draws_ = draws;
  }

 private:
  std::mt19937 engine_{kSeed};
  uint64_t draws_ = 0;
};

inline ShotGenerator& shot_random() {
  static ShotGenerator generator;
  return generator;
}

// The draws are made here rather than by the standard distributions, whose algorithms differ
// between C++ libraries (the page's from the desktop's): a replay plays the same on both. They
// are the ones the desktop's library has always used, so its runs draw as before.

// An integer from `lo` up to `hi` − 1 (`lo` when the range is empty): the 32-bit draw scaled
// by a 64-bit product, the low part below the threshold drawn again (no bias).
inline int random_range(int lo, int hi) {
  if (hi <= lo) return lo;
  auto& g = shot_random();
  const uint32_t range = uint32_t(int64_t(hi) - lo);
  uint64_t product = uint64_t(g()) * range;
  if (uint32_t(product) < range) {
    const uint32_t threshold = uint32_t(-range) % range;
    while (uint32_t(product) < threshold) product = uint64_t(g()) * range;
  }
  return int(int64_t(lo) + int64_t(product >> 32));
}

// A standard normal draw, by the polar method: pairs of uniform draws in the unit disc, the
// second of each pair's two results kept for the next call.
class NormalDraws {
 public:
  float operator()(ShotGenerator& g) {
    if (saved_) {
      saved_ = false;
      return kept_;
    }
    float x, y, r2;
    do {
      x = float(2.0f * unit(g) - 1.0);
      y = float(2.0f * unit(g) - 1.0);
      r2 = x * x + y * y;
    } while (r2 > 1.0f || r2 == 0.0f);
    const float mult = std::sqrt(-2 * std::log(r2) / r2);
    kept_ = x * mult;
    saved_ = true;
    return y * mult;
  }

 private:
  // A float in [0, 1) from one 32-bit draw.
  static float unit(ShotGenerator& g) {
    const float u = float(g()) / 4294967296.0f;
    return u >= 1 ? 0x1.fffffep-1f : u;
  }
  float kept_ = 0;
  bool saved_ = false;
};

// A rotation drawn uniformly over all orientations.
inline Quat random_rotation() {
  NormalDraws n;
  auto& g = shot_random();
  float x = n(g);
  float y = n(g);
  float z = n(g);
  float w = n(g);
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-6f) return Quat::identity();
  return {x / l, y / l, z / l, w / l};
}

}  // namespace veldt::game
