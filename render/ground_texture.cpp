/*
 * Paints two RGBA pictures from hashed value noise, with no stored state, so the same arguments
 * give the same bytes. ground_map works in world coordinates: patches first, then bare earth, then
 * trails blended over both. ground_detail works in lattice cells and wraps them so that its edges
 * meet. Both build colours as factors around 1, which byte() turns into 128.
 */
#include "render/ground_texture.h"

#include <algorithm>
#include <cmath>

namespace veldt::render {

namespace {

// Hashes a lattice point to a value from 0 to 1. Unsigned arithmetic wraps, so negative
// coordinates and overflow are well defined.
float lattice(int x, int z, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(z) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Smooth value noise, 0 to 1; `wrap` > 0 makes it tile every `wrap` lattice cells.
float noise(float x, float z, std::uint32_t seed, int wrap = 0) {
  // floor, not a cast, keeps the fractions in 0 to 1 below zero too: -0.25 gives cell -1 and
  // fraction 0.75.
  int xi = int(std::floor(x)), zi = int(std::floor(z));
  float fx = x - xi, fz = z - zi;
  fx = fx * fx * (3 - 2 * fx);
  fz = fz * fz * (3 - 2 * fz);
  auto at = [&](int a, int b) {
    if (wrap > 0) {
      // The % operator keeps the sign, so the second step is needed: with wrap 16, -1 becomes 15
      // and 16 becomes 0.
      a = ((a % wrap) + wrap) % wrap;
      b = ((b % wrap) + wrap) % wrap;
    }
    return lattice(a, b, seed);
  };
  float a = at(xi, zi), b = at(xi + 1, zi), c = at(xi, zi + 1), d = at(xi + 1, zi + 1);
  return (a + (b - a) * fx) * (1 - fz) + (c + (d - c) * fx) * fz;
}

// Factors from about 2 up saturate: 1 gives 128, 1.16 gives 148, 2 gives 255.
std::uint8_t byte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v * 128.0f, 0.0f, 255.0f));
}

// How close a point lies to a winding track, 1 on its middle to 0 a couple of metres away.
float on_track(float x, float z, std::uint32_t seed, int track) {
  const float angle = lattice(track, 1, seed) * kPi;
  const float ca = std::cos(angle), sa = std::sin(angle);
  const float along = x * ca + z * sa, across = -x * sa + z * ca;
  const float offset = (lattice(track, 2, seed) - 0.5f) * 200;
  const float wander = 14 * std::sin(along / 37 + track) + 6 * std::sin(along / 13 + 2 * track);
  const float d = std::fabs(across - offset - wander);
  return std::clamp(1 - d / 1.6f, 0.0f, 1.0f);
}

}  // namespace

std::vector<std::uint8_t> ground_map(const Terrain& t, std::uint32_t seed, int size) {
  std::vector<std::uint8_t> out(static_cast<size_t>(size) * size * 4, 128);
  const float extent_x = (t.columns - 1) * t.spacing, extent_z = (t.rows - 1) * t.spacing;
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      const float x = t.origin.x + (i + 0.5f) / size * extent_x;
      const float z = t.origin.z + (j + 0.5f) / size * extent_z;
      float r = 1, g = 1, b = 1;
      // Large patches: sun-bleached dry grass and greener ground, then bare earth in between.
      const float dry = noise(x / 45, z / 45, seed) * 0.7f + noise(x / 14, z / 14, seed + 1) * 0.3f;
      if (dry > 0.55f) {
        // Ramps over a quarter of the noise range: dry 0.65 gives k 0.4 and red 1.064, and from
        // 0.8 up k stays 1.
        const float k = std::min(1.0f, (dry - 0.55f) * 4);
        r += 0.16f * k, g += 0.10f * k, b += 0.02f * k;
      } else if (dry < 0.35f) {
        const float k = std::min(1.0f, (0.35f - dry) * 4);
        r -= 0.12f * k, g -= 0.02f * k, b -= 0.08f * k;
      }
      const float bare = noise(x / 9, z / 9, seed + 2);
      if (bare > 0.72f) {
        const float k = std::min(1.0f, (bare - 0.72f) * 6) * 0.6f;
        r = r * (1 - k) + 1.08f * k, g = g * (1 - k) + 0.86f * k, b = b * (1 - k) + 0.70f * k;
      }
      // The game trails: worn reddish earth that winds across the plain.
      float track = 0;
      // The strongest track counts, so the blend weight stays within 1 where trails cross.
      for (int k = 0; k < 3; ++k) track = std::max(track, on_track(x, z, seed, k));
      if (track > 0) {
        r = r * (1 - track) + 1.02f * track;
        g = g * (1 - track) + 0.80f * track;
        b = b * (1 - track) + 0.62f * track;
      }
      const size_t p = (static_cast<size_t>(j) * size + i) * 4;
      out[p] = byte(r), out[p + 1] = byte(g), out[p + 2] = byte(b), out[p + 3] = 255;
    }
  }
  return out;
}

std::vector<std::uint8_t> ground_detail(int size) {
  std::vector<std::uint8_t> out(static_cast<size_t>(size) * size * 4);
  const int cells = 16;
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      // Each wrap below grows with its frequency: x * 4 runs to 64 cells and wraps at 64, so every
      // layer repeats exactly at the edge.
      const float x = float(i) / size * cells, z = float(j) / size * cells;
      // Tufts and soil at two grains, and a few bright stalks.
      float v = 0.55f * noise(x, z, 7, cells) + 0.3f * noise(x * 4, z * 4, 8, cells * 4) +
                0.15f * noise(x * 8, z * 8, 9, cells * 8);
      // Stretches 0 to 1 into 0.25 to 1.75, or bytes 32 to 224 before the warm shift.
      v = 1 + 1.5f * (v - 0.5f);
      const float warm = 0.06f * (noise(x * 2, z * 2, 10, cells * 2) - 0.5f);
      const size_t p = (static_cast<size_t>(j) * size + i) * 4;
      out[p] = byte(v + warm), out[p + 1] = byte(v), out[p + 2] = byte(v - warm), out[p + 3] = 255;
    }
  }
  return out;
}

}  // namespace veldt::render
