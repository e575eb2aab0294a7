/*
 * Scatters plants and grass from integer grid cells: each cell's offset, kind, size and turn are
 * hashed from its indices, the scenery's seed and a salt, so nothing is stored between calls. The
 * planter walks a coarse grid centred on the terrain and passes one candidate per cell through
 * tests of distance, height and noise. The grass walks a finer grid counted from the world's
 * origin, limited to the cells near the eye.
 */
#include "render/planting.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace veldt::render {

namespace {

// Mixes its inputs in wrapping unsigned arithmetic, so negative cells are fine. The low 24 bits
// over 2^24 fit a float exactly, which keeps the result in [0, 1): a scaled hash cannot reach its
// upper bound.
float hash(int x, int z, std::uint32_t seed, int salt) {
  std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(z) * 19349663u ^
                    (seed * 83492791u + std::uint32_t(salt) * 2654435761u);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffffff) / float(0x1000000);
}

// Blends the hashes of the four surrounding lattice corners, easing the fractions so the slope is
// flat at the corners: 0.25 becomes 0.156. Using floor, not truncation, keeps the fractions in 0
// to 1 for negative coordinates too.
float smooth(float x, float z, std::uint32_t seed) {
  int xi = int(std::floor(x)), zi = int(std::floor(z));
  float fx = x - xi, fz = z - zi;
  fx = fx * fx * (3 - 2 * fx);
  fz = fz * fz * (3 - 2 * fz);
  float a = hash(xi, zi, seed, 9), b = hash(xi + 1, zi, seed, 9);
  float c = hash(xi, zi + 1, seed, 9), d = hash(xi + 1, zi + 1, seed, 9);
  return (a + (b - a) * fx) * (1 - fz) + (c + (d - c) * fx) * fz;
}

struct Kind {
  const char* model;
  float weight;
  float scale_lo, scale_hi;
  float clearance;  // metres beyond the play area it keeps
};

// Umbrella acacias lead; a seed's groves mix in the rest.
const Kind kKinds[] = {
    {"tree", 24, 0.9f, 1.6f, 6},       {"fever_tree", 7, 0.8f, 1.2f, 10},
    {"thorn_bush", 16, 0.8f, 1.3f, 4}, {"bush", 30, 0.8f, 1.6f, 2},
    {"dead_tree", 7, 0.8f, 1.3f, 6},   {"termite_mound", 9, 0.8f, 1.3f, 2},
    {"rock", 7, 1.0f, 2.2f, 2},
};

// The origin is a corner of the grid, and n columns span n - 1 gaps: 5 columns 10 m apart put the
// centre 20 m along.
Vec3 centre_of(const Terrain& t) {
  return t.origin + Vec3{(t.columns - 1) * t.spacing / 2, 0, (t.rows - 1) * t.spacing / 2};
}

}  // namespace

std::vector<Model> plant_savanna(const Terrain& t, const Scenery& s, Quality quality) {
  std::vector<Model> out;
  if (!t.visible || t.columns < 2 || t.rows < 2 || s.density <= 0) return out;
  const Vec3 centre = centre_of(t);
  const float half = std::min(t.columns - 1, t.rows - 1) * t.spacing / 2 * 0.95f;
  const float cell = quality == Quality::High ? 22.0f : 30.0f;
  const int n = static_cast<int>(half / cell);
  float total = 0;
  for (const Kind& k : kKinds) total += k.weight;
  auto add = [&](const char* model, float x, float z, float scale, int i, int j, int salt) {
    Model m;
    m.name = model;
    m.position = {x, t.height_at(x, z) - 0.05f, z};
    m.rotation = Quat::euler({0, hash(i, j, s.seed, 5 + salt) * 360, 0});
    m.scale = {scale, scale, scale};
    // The hash stays below 1, so the variant is 0 to 5.
    m.variant = static_cast<std::uint32_t>(hash(i, j, s.seed, 7 + salt) * 6);
    out.push_back(m);
  };
  for (int j = -n; j <= n; ++j) {
    for (int i = -n; i <= n; ++i) {
      // The jitter is at most half a cell either way, so a candidate stays within its own cell and
      // neighbours cannot swap places.
      const float x = centre.x + (i + hash(i, j, s.seed, 1) - 0.5f) * cell;
      const float z = centre.z + (j + hash(i, j, s.seed, 2) - 0.5f) * cell;
      const float r = std::hypot(x - centre.x, z - centre.z);
      if (r > half || r < s.play_radius + 12) continue;
      const float ground = t.height_at(x, z) - t.origin.y;
      if (ground > Terrain::kRockAbove) {
        // A kopje's crown of boulders.
        for (int k = 0; k < 4; ++k) {
          float a = hash(i, j, s.seed, 20 + k) * 2 * kPi, d = hash(i, j, s.seed, 30 + k) * cell * 0.6f;
          add("rock", x + std::sin(a) * d, z + std::cos(a) * d, 2.5f + 3 * hash(i, j, s.seed, 40 + k),
              i, j, 10 * k);
        }
        continue;
      }
      // Groves and open plain: a slow noise says how thick the bush grows here.
      const float thickness = std::pow(smooth(x / 90, z / 90, s.seed), 1.6f) * 1.9f;
      // The noise sets the odds of a plant: at density 1, noise of 0.5 gives a thickness of about
      // 0.63 and a chance near 0.5, while noise of 0.2 gives only about 0.12.
      if (hash(i, j, s.seed, 3) > thickness * s.density * 0.8f) continue;
      const Kind* kind = &kKinds[0];
      // Weighted choice: the weights add up to 100, so a hash of 0.4 starts at 40, falls to 16,
      // then 9, then -7, and picks the thorn bush.
      float pick = hash(i, j, s.seed, 4) * total;
      for (const Kind& k : kKinds) {
        if ((pick -= k.weight) < 0) {
          kind = &k;
          break;
        }
      }
      if (r < s.play_radius + kind->clearance) continue;
      if (ground < -0.4f && kind->model != std::string_view("dead_tree")) continue;  // river sand
      add(kind->model, x, z,
          kind->scale_lo + (kind->scale_hi - kind->scale_lo) * hash(i, j, s.seed, 6), i, j, 0);
    }
  }
  return out;
}

void grass_around(const Terrain& t, const Scenery& s, Quality quality, Vec3 eye,
                  std::vector<Tuft>& out) {
  out.clear();
  if (!t.visible || s.density <= 0) return;
  const float reach = quality == Quality::High ? 28.0f : 18.0f;
  const float step = quality == Quality::High ? 1.5f : 2.2f;
  // Cell indices count from the world's origin, not from the eye, so a cell hashes to the same
  // tuft wherever the eye stands.
  const int x0 = int(std::floor((eye.x - reach) / step)), x1 = int(std::ceil((eye.x + reach) / step));
  const int z0 = int(std::floor((eye.z - reach) / step)), z1 = int(std::ceil((eye.z + reach) / step));
  const float density = std::min(1.0f, 0.75f * s.density);
  for (int j = z0; j <= z1; ++j) {
    for (int i = x0; i <= x1; ++i) {
      const float x = (i + hash(i, j, s.seed, 11)) * step, z = (j + hash(i, j, s.seed, 12)) * step;
      const float d = std::hypot(x - eye.x, z - eye.z) / reach;
      if (d >= 1) continue;
      // Thinner and smaller toward the edge, so the grass fades out rather than stops.
      const float patch = 0.45f + 0.55f * smooth(x / 12, z / 12, s.seed + 5);
      // With density capped at 0.75 and a patch of 1, a cell halfway out keeps its tuft with a
      // chance of 0.75 * 0.75, about 0.56.
      if (hash(i, j, s.seed, 13) > density * patch * (1 - d * d)) continue;
      out.push_back({{x, t.height_at(x, z), z},
                     (0.7f + 0.6f * hash(i, j, s.seed, 14)) * (1 - 0.5f * d),
                     hash(i, j, s.seed, 15) * 360});
    }
  }
}

}  // namespace veldt::render
