#pragma once
// The random draws of the shooting scripts: one process-wide generator with a fixed seed, so
// a headless run is the same every time.

#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace veldt::game {

inline std::mt19937& shot_random() {
  static std::mt19937 generator(20240601u);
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
