/*
 * Builds trees, bushes and termite mounds out of lofts, tubes and squashed ellipsoids. Each
 * builder seeds its own small random generator with the variant plus an offset of its own, then
 * draws heights, turns and colours from it as it goes. The order of those draws is part of the
 * look: adding or removing one changes everything drawn after it for existing variants. Shapes go
 * straight to the MeshBuilder, with the plant's root at the origin and +y up.
 */
#include "render/models/flora.h"

#include <cmath>

namespace veldt::render {

namespace {

// A xorshift generator. A state of zero would stay zero for ever, and the added constant keeps
// seed 0 away from that; the multiplication drives neighbouring variants far apart.
struct Random {
  std::uint32_t state;
  explicit Random(std::uint32_t seed) : state(seed * 2654435761u + 0x7f4a7c15u) {}
  // Keeps 24 bits, which a float holds exactly, so the result can be 0 but never 1. The counts
  // below depend on that: 3 + int(next() * 2) is 3 or 4, never 5.
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state & 0xffffff) / float(0x1000000);
  }
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

const Color kBark = rgb(0x5a4330), kPaleBark = rgb(0x9a8a58), kGrey = rgb(0x8c857a);

// A flat pad of leaves: the thin, wide crowns acacias grow.
void pad(MeshBuilder& out, Vec3 at, float yaw, float width, float depth, float thickness,
         Color colour) {
  // The -90 turn makes the third radius the vertical one. These are radii, so a width of 1.5 spans
  // 3.
  out.ellipsoid(Affine::translate(at).ry(yaw).rx(-90), {width, depth, thickness}, 7, 3, colour);
}

}  // namespace

void build_fever_tree(std::uint32_t variant, MeshBuilder& out) {
  // Tall, pale, straight, the crown a stack of small pads high up.
  Random r(variant + 3);
  const float height = r.range(7, 10);
  const Color leaves = mix(rgb(0x6d8a36), rgb(0x7f9440), r.next());
  Affine trunk = Affine::rotate_y(r.range(0, 360)).rz(r.range(-4, 4));
  out.loft(trunk.rx(-90), 5, {{0, 0.28f, 0.28f}, {height * 0.7f, 0.16f, 0.16f}, {height, 0.06f, 0.06f}},
           {kPaleBark});
  for (int i = 0; i < 3; ++i) {
    // The pads sit at 0.62, 0.78 and 0.94 of the height: 6.2, 7.8 and 9.4 on a tree of 10.
    float y = height * (0.62f + 0.16f * i);
    float yaw = r.range(0, 360);
    Vec3 arm = trunk.point({0, y, 0}) + Affine::rotate_y(yaw).vector({r.range(0.6f, 1.4f), 0.4f, 0});
    // The branch leaves the trunk 0.6 below the pad's level, so it climbs outward to the pad.
    out.tube(trunk.point({0, y - 0.6f, 0}), arm, 0.08f, 0.04f, 4, kPaleBark);
    pad(out, arm + Vec3{0, 0.2f, 0}, yaw, r.range(1.2f, 1.8f), r.range(0.9f, 1.4f), 0.3f, leaves);
  }
}

void build_thorn_bush(std::uint32_t variant, MeshBuilder& out) {
  // Several stems from one root, spreading into a low, wide, dark crown.
  Random r(variant + 29);
  const float height = r.range(1.8f, 2.6f);
  const Color leaves = mix(rgb(0x4f6a28), rgb(0x5f6f30), r.next());
  const int stems = 3 + static_cast<int>(r.next() * 2);
  for (int i = 0; i < stems; ++i) {
    // Stems share the circle evenly before the jitter: four stand 90 degrees apart, and 20 either
    // way still leaves at least 50 between neighbours.
    float yaw = 360.0f * i / stems + r.range(-20, 20);
    Vec3 tip = Affine::rotate_y(yaw).vector({r.range(1.0f, 1.8f), height, 0});
    out.tube({0, 0, 0}, tip, 0.07f, 0.04f, 4, kBark);
    pad(out, tip + Vec3{0, 0.1f, 0}, yaw, r.range(1.3f, 1.9f), r.range(1.0f, 1.5f), 0.32f,
        shade(leaves, r.range(0.9f, 1.1f)));
  }
}

void build_bush(std::uint32_t variant, MeshBuilder& out) {
  // A few round clumps, green or dry.
  Random r(variant + 41);
  // About two in five are dry. Either choice uses one more draw, so the numbers that follow do not
  // depend on the colour.
  const Color leaves = r.next() < 0.4f ? mix(rgb(0x8a8440), rgb(0x9a8f52), r.next())
                                       : mix(rgb(0x4d6628), rgb(0x627a32), r.next());
  const int clumps = 2 + static_cast<int>(r.next() * 3);
  for (int i = 0; i < clumps; ++i) {
    float size = r.range(0.45f, 0.85f);
    // The centre sits lower than the clump's half-height, which sinks it into the ground: size 0.6
    // has its centre at 0.33, a half-height of 0.42 and its bottom at -0.09.
    Vec3 at{r.range(-0.6f, 0.6f), size * 0.55f, r.range(-0.6f, 0.6f)};
    out.ellipsoid(Affine::translate(at).rx(-90), {size, size * 0.9f, size * 0.7f}, 6, 3,
                  shade(leaves, r.range(0.88f, 1.1f)));
  }
}

void build_dead_tree(std::uint32_t variant, MeshBuilder& out) {
  // Bare grey limbs, forking twice.
  Random r(variant + 53);
  const float height = r.range(3.5f, 5.5f);
  Affine trunk = Affine::rotate_y(r.range(0, 360)).rz(r.range(-10, 10));
  out.loft(trunk.rx(-90), 5, {{0, 0.22f, 0.22f}, {height * 0.5f, 0.13f, 0.13f}}, {kGrey});
  // Taken through the trunk's frame, so the limbs start at its end even when it leans.
  const Vec3 fork = trunk.point({0, height * 0.5f, 0});
  const int limbs = 2 + static_cast<int>(r.next() * 2);
  for (int i = 0; i < limbs; ++i) {
    float yaw = 360.0f * i / limbs + r.range(-30, 30);
    // For an upright trunk of height 4 the fork is at 2 and the limbs end at 3.2, with twigs
    // reaching 3.7 to 4.5.
    Vec3 mid = fork + Affine::rotate_y(yaw).vector({r.range(0.5f, 1.2f), height * 0.3f, 0});
    out.tube(fork, mid, 0.1f, 0.06f, 4, kGrey);
    for (int j = 0; j < 2; ++j) {
      Vec3 tip = mid + Affine::rotate_y(yaw + (j ? 35 : -35))
                           .vector({r.range(0.4f, 1.0f), r.range(0.5f, 1.3f), 0});
      out.tube(mid, tip, 0.05f, 0.02f, 3, shade(kGrey, 0.9f));
    }
  }
}

void build_termite_mound(std::uint32_t variant, MeshBuilder& out) {
  // A tall lumpy cone of red earth with a turret or two.
  Random r(variant + 67);
  const Color earth = mix(rgb(0xa0623a), rgb(0xb57a48), r.next());
  const float height = r.range(1.4f, 2.8f);
  out.loft(Affine::rotate_x(-90), 6,
           {{0, 0.9f, 0.8f}, {height * 0.3f, 0.65f, 0.6f}, {height * 0.75f, 0.3f, 0.28f},
            {height, 0, 0}},
           {earth, shade(earth, 0.92f)});
  const int turrets = 1 + static_cast<int>(r.next() * 2);
  for (int i = 0; i < turrets; ++i) {
    float yaw = r.range(0, 360), h = height * r.range(0.45f, 0.7f);
    // The turret's centre starts inside the mound, whose wall is roughly 0.7 out at this level.
    // Its tip reaches at most 0.9 of the mound's height, below the peak.
    Vec3 foot = Affine::rotate_y(yaw).vector({0.45f, height * 0.2f, 0});
    out.loft(Affine::translate(foot).rx(-90), 5, {{0, 0.28f, 0.25f}, {h, 0, 0}},
             shade(earth, 1.05f));
  }
}

}  // namespace veldt::render
