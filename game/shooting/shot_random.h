#pragma once
// The random draws of the shooting scripts: one process-wide generator with a fixed seed, so
// a headless run is the same every time. It counts its draws, so a replay can start it where
// the recorded attempt found it.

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

// An integer from `lo` up to `hi` − 1 (`lo` when the range is empty).
inline int random_range(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(shot_random());
}

// A rotation drawn uniformly over all orientations.
inline Quat random_rotation() {
  std::normal_distribution<float> n(0, 1);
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
