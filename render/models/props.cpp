/*
 * Builds the still props as triangles appended to the caller's MeshBuilder. Trees, rocks and grass
 * each seed their own generator from the variant and take their random sizes and angles from it in
 * a fixed sequence, so adding or moving a draw changes what later draws give. A rock is shaped in
 * a scratch mesh first, while the bullet and case are fixed lofts.
 */
#include "render/models/props.h"

#include <cmath>

namespace veldt::render {

namespace {

// A small deterministic generator, so every variant looks the same on every run.
struct Random {
  std::uint32_t state;
  // The added constant keeps seed 0 from giving state 0, which the shifts and xors in next() could
  // never leave.
  explicit Random(std::uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u) {}
  float next() {  // 0 to 1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // 24 bits fit a float exactly, so the result stays below 1 and `int(next() * 3)` gives 0, 1 or
    // 2.
    return (state & 0xffffff) / float(0x1000000);
  }
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

// Rounds to thousandths before hashing, so tiny float differences between copies of a corner
// seldom change the result, which runs from 0 to 1 inclusive.
float hash01(Vec3 p) {
  auto q = [](float v) {
    return static_cast<std::uint32_t>(static_cast<int>(std::lround(v * 1000)));
  };
  std::uint32_t h = q(p.x) * 73856093u ^ q(p.y) * 19349663u ^ q(p.z) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffff) / 65535.0f;
}

}  // namespace

void build_tree(std::uint32_t variant, MeshBuilder& out) {
  Random r(variant + 17);
  const Color bark = rgb(0x5a4330), bark_dark = rgb(0x473426);
  const Color leaves[3] = {rgb(0x5d7a2e), rgb(0x6d8a36), rgb(0x4f6a28)};
  const float height = r.range(2.8f, 4.2f);
  const float lean = r.range(-8, 8);
  Affine trunk = Affine::rotate_y(r.range(0, 360)).rz(lean);
  const float fork = height * 0.55f;
  out.loft(trunk.rx(-90), 5, {{0, 0.2f, 0.2f}, {0.3f, 0.15f, 0.15f}, {fork, 0.11f, 0.11f}},
           {bark_dark, bark});
  Vec3 fork_point = trunk.point({0, fork, 0});
  const int limbs = 2 + static_cast<int>(r.next() * 2);
  for (int i = 0; i < limbs; ++i) {
    // Three limbs stand 120 degrees apart; with up to 25 of jitter each, neighbours keep at least
    // 70 between them.
    float yaw = 360.0f * i / limbs + r.range(-25, 25);
    float reach = r.range(0.9f, 1.6f);
    Vec3 tip =
        fork_point + Affine::rotate_y(yaw).vector({reach, height - fork + r.range(-0.3f, 0.2f), 0});
    out.tube(fork_point, tip, 0.09f, 0.05f, 4, bark);
    // The flat-topped crown of a savanna acacia: wide, thin pads of leaves.
    float pad = r.range(1.3f, 1.9f);
    out.ellipsoid(Affine::translate(tip + Vec3{0, 0.15f, 0}).ry(yaw).rx(-90),
                  {pad, pad * r.range(0.75f, 1.0f), 0.35f}, 7, 3, leaves[i % 3]);
  }
  // Fills the crown's middle. Limb pads centre at most 0.2 + 0.15 = 0.35 over the nominal height,
  // so this one is never lower.
  out.ellipsoid(Affine::translate(fork_point + Vec3{0, height - fork + 0.35f, 0}).rx(-90),
                {1.5f, 1.4f, 0.3f}, 8, 3, leaves[1]);
}

void build_rock(std::uint32_t variant, MeshBuilder& out) {
  Random r(variant + 101);
  const Color stone = mix(rgb(0x8a8478), rgb(0x9c8c74), r.next());
  // Braces fix the draws left to right; plain function arguments would leave their order open.
  Vec3 size{r.range(0.5f, 0.9f), r.range(0.3f, 0.55f), r.range(0.5f, 0.8f)};
  MeshBuilder shape;
  // Half buried: the widest ring sits near the ground, the top is a blunt dome.
  shape.ellipsoid(Affine::translate({0, size.y * 0.3f, 0}).ry(r.range(0, 360)).rx(-90),
                  {size.x, size.z, size.y}, 7, 5, stone);
  // Push every corner in or out by a hash of where it is, so shared corners move together.
  for (Vertex& v : shape.vertices) {
    // Scales by 0.75 to 1.2 about the origin; the variant shifts the hash input, so equal corners
    // differ between rocks.
    float k = 0.75f + 0.45f * hash01(v.position + Vec3{float(variant), 0, 0});
    v.position = {v.position.x * k, std::max(-0.05f, v.position.y * k), v.position.z * k};
  }
  // Reads the vertices as consecutive triples, one triangle each.
  for (size_t i = 0; i + 2 < shape.vertices.size(); i += 3) {
    Vec3 a = shape.vertices[i].position, b = shape.vertices[i + 1].position,
         c = shape.vertices[i + 2].position;
    float f = 0.85f + 0.3f * hash01(a + b + c);
    out.triangle(a, b, c, Vec3{0, 0, 0}, shade(stone, f));
  }
}

void build_grass(std::uint32_t variant, MeshBuilder& out) {
  Random r(variant + 7);
  const int blades = 5 + static_cast<int>(r.next() * 3);
  for (int i = 0; i < blades; ++i) {
    float yaw = 360.0f * i / blades + r.range(-20, 20);
    float h = r.range(0.35f, 0.7f);
    Affine b = Affine::rotate_y(yaw);
    Vec3 base_l = b.point({-0.035f, 0, 0.05f}), base_r = b.point({0.035f, 0, 0.05f});
    // The tip leans outward with height: a blade 0.5 tall ends 0.27 to 0.42 from the centre.
    Vec3 tip = b.point({r.range(-0.05f, 0.05f), h, 0.12f + h * r.range(0.3f, 0.6f)});
    Color c = mix(rgb(0x8f9a3c), rgb(0xcbb461), r.next());
    out.two_sided(base_l, base_r, tip, c);
  }
}

void build_bullet(MeshBuilder& out) {
  out.loft(Affine{}, 6,
           {{-0.016f, 0.0035f, 0.0035f},
            {0.004f, 0.0042f, 0.0042f},
            {0.012f, 0.003f, 0.003f},
            {0.018f, 0, 0}},
           {rgb(0xb8743c), rgb(0xb8743c), rgb(0xc88850)});
}

void build_case(MeshBuilder& out) {
  out.loft(Affine{}, 6,
           {{-0.03f, 0.006f, 0.006f},
            {0.015f, 0.006f, 0.006f},
            {0.022f, 0.004f, 0.004f},
            {0.03f, 0.004f, 0.004f}},
           {rgb(0xd2a640), rgb(0xc89a38), rgb(0xb88a30)});
}

}  // namespace veldt::render
