/*
 * Computes a repeatable heightfield from seeded noise. heights() walks a square grid centred on
 * the object and takes each sample from height_at(), which mixes a broad and a fine noise and
 * fades them in outside the flat middle.
 */
#include "engine/view/terrain.h"

#include <cmath>

#include "engine/core/scene_object.h"

namespace veldt {

namespace {

// A smooth value noise from integer lattice hashes: deterministic across machines.
float lattice(int x, int z, int seed) {
  // Unsigned arithmetic wraps, so negative coordinates and large products are well defined.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(z) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

float smooth_noise(float x, float z, int seed) {
  int xi = int(std::floor(x)), zi = int(std::floor(z));
  float fx = x - xi, fz = z - zi;
  // Eases the blend to zero slope at cell edges, which avoids creases between cells.
  fx = fx * fx * (3 - 2 * fx);
  fz = fz * fz * (3 - 2 * fz);
  float a = lattice(xi, zi, seed), b = lattice(xi + 1, zi, seed);
  float c = lattice(xi, zi + 1, seed), d = lattice(xi + 1, zi + 1, seed);
  return (a + (b - a) * fx) * (1 - fz) + (c + (d - c) * fx) * fz;
}

}  // namespace

int Terrain::columns() const {
  if (spacing <= 0 || size <= 0) return 0;
  int n = int(size / spacing) + 1;
  // A size of 800 at spacing 8 gives 101; the cap bounds the grid at 513 x 513 samples.
  return n > 513 ? 513 : n;
}

float Terrain::height_at(float x, float z) const {
  float r = std::sqrt(x * x + z * z);
  if (r <= flat_radius) return 0;
  // With a flat radius of 70, relief fades in between 70 and 140; the floor of 1 prevents division
  // by zero.
  float t = std::min(1.0f, (r - flat_radius) / std::max(1.0f, flat_radius));
  t = t * t * (3 - 2 * t);
  float n =
      0.65f * smooth_noise(x / 90, z / 90, seed) + 0.35f * smooth_noise(x / 35, z / 35, seed + 7);
  return relief * t * n;
}

std::vector<float> Terrain::heights() const {
  int n = columns();
  std::vector<float> out(size_t(n) * size_t(n));
  float half = size / 2;
  for (int zi = 0; zi < n; ++zi)
    for (int xi = 0; xi < n; ++xi)
      out[size_t(zi) * n + xi] = height_at(xi * spacing - half, zi * spacing - half);
  return out;
}

}  // namespace veldt
