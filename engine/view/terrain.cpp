#include "engine/view/terrain.h"

#include <algorithm>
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
  float t = std::min(1.0f, (r - flat_radius) / std::max(1.0f, flat_radius));
  t = t * t * (3 - 2 * t);
  float n =
      0.65f * smooth_noise(x / 90, z / 90, seed) + 0.35f * smooth_noise(x / 35, z / 35, seed + 7);
  float h = relief * t * n;
  // Kopjes: steep, lumpy domes standing out of the plain, past the flat and its margin.
  const float half = size / 2;
  for (int k = 0; k < kopjes; ++k) {
    float angle = lattice(k, 1, seed) * 6.2831853f;
    float reach = std::min(half * 0.8f, flat_radius + 80 + lattice(k, 2, seed) * 160);
    if (reach < flat_radius + 45) continue;
    float cx = std::sin(angle) * reach, cz = std::cos(angle) * reach;
    float radius = 30 + 20 * lattice(k, 3, seed);
    float d = std::sqrt((x - cx) * (x - cx) + (z - cz) * (z - cz)) / radius;
    if (d >= 1) continue;
    // A rounded shoulder and a broad crown, as granite weathers.
    float dome = std::sqrt(1 - d * d) * (1 - d) * 1.6f;
    h += std::max(relief, 4.0f) * (1.2f + 0.8f * lattice(k, 4, seed)) * std::min(1.0f, dome) *
         (0.85f + 0.3f * smooth_noise(x / 7, z / 7, seed + k));
  }
  // A dry river bed: a winding channel that passes the flat on one side.
  if (river) {
    float angle = lattice(9, 5, seed) * 6.2831853f;
    float ca = std::cos(angle), sa = std::sin(angle);
    float along = x * ca + z * sa, across = -x * sa + z * ca;
    float bend = 18 * std::sin(along / 60) + 7 * std::sin(along / 23 + 1);
    float d = std::fabs(across - (flat_radius + 60) - bend) / 9;
    // The bed replaces whatever relief stood there, so it always lies below the plain.
    if (d < 1) {
      float k = 1 - d * d;
      h = h * (1 - k) - 2.6f * k * t;
    }
  }
  return h;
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
