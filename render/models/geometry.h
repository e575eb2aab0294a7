#pragma once
// Triangle soup for the procedural models: an affine transform type and a
// builder of the few shapes everything is made of (lofts of rings, boxes, ellipsoids, blades).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "render/frame.h"

namespace veldt::render {

// Rotation-scale-translation as a 3x4 matrix (columns: x axis, y axis, z axis, origin).
struct Affine {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

  static Affine translate(Vec3 t) { return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, t}; }
  static Affine scale(Vec3 s) { return {{s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}, {}}; }
  // Right-hand-rule angles: rotate_x(+) tips +Z down (a leg along -Y swings back),
  // rotate_y(+) turns +Z toward +X, rotate_z(+) lifts +X.
  static Affine rotate_x(float degrees);
  static Affine rotate_y(float degrees);
  static Affine rotate_z(float degrees);
  static Affine rotation(Quat q);
  static Affine trs(Vec3 t, Quat r, Vec3 s);

  Vec3 point(Vec3 p) const { return origin + x * p.x + y * p.y + z * p.z; }
  // The inverse of an invertible transform.
  Affine inverse() const;
  Vec3 vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  float determinant() const { return dot(x, cross(y, z)); }
  friend Affine operator*(const Affine& a, const Affine& b) {
    return {a.vector(b.x), a.vector(b.y), a.vector(b.z), a.point(b.origin)};
  }
  // Shorthands for building chains: m.t(...).rx(...).
  Affine t(Vec3 v) const { return *this * translate(v); }
  Affine t(float px, float py, float pz) const { return t(Vec3{px, py, pz}); }
  Affine rx(float deg) const { return *this * rotate_x(deg); }
  Affine ry(float deg) const { return *this * rotate_y(deg); }
  Affine rz(float deg) const { return *this * rotate_z(deg); }
  Affine s(Vec3 v) const { return *this * scale(v); }
};

// A frame for a limb hanging from `from` to `to`: origin at `from`, -Y toward `to`, X as near
// `side` as the limb allows. Returns the limb's length through `length`.
Affine limb_frame(Vec3 from, Vec3 to, Vec3 side, float* length);

// Two-bone reach: where the middle joint sits for segments `upper` and `lower` from `root`
// to `tip` (drawn in when out of reach), bent toward `hint`.
Vec3 middle_joint(Vec3 root, Vec3 tip, float upper, float lower, Vec3 hint);

struct Vertex {
  Vec3 position;
  std::uint32_t rgba = 0xffffffffu;  // bytes r, g, b, a in memory order
  // Unit normal as signed bytes x, y, z (see pack_normal); the fourth byte holds the vertex's
  // part in a mesh built by parts (MeshBuilder::Mode::parts).
  std::uint32_t normal = 0;
};

inline int part_of(const Vertex& v) {
  return static_cast<int>(v.normal >> 24);
}

// A unit normal as Vertex::normal holds it, and back. Rounded half away from zero without a
// call into the maths library: posed models pack a normal for every corner of every frame.
inline std::uint32_t pack_normal(Vec3 n) {
  auto byte = [](float v) {
    const int q = std::clamp(static_cast<int>(v * 127 + (v < 0 ? -0.5f : 0.5f)), -127, 127);
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(static_cast<std::int8_t>(q)));
  };
  return byte(n.x) | byte(n.y) << 8 | byte(n.z) << 16;
}
Vec3 unpack_normal(std::uint32_t normal);

std::uint32_t pack(Color c);
Color rgb(int hex);  // 0xRRGGBB
Color mix(Color a, Color b, float t);
Color shade(Color c, float f);  // brightness scale, alpha kept

// A ring of a loft: an ellipse of radii (rx, ry) around (0, lift) at height z along the axis.
struct Ring {
  float z = 0, rx = 0, ry = 0, lift = 0;
};

class MeshBuilder {
 public:
  // Posed models are drawn as rigid parts that the GPU moves, so their triangles are built once.
  // `world` builds the triangles where they stand; `parts` builds them in their parts' own
  // space, each vertex's part in its normal's fourth byte, and the parts' frames; `frames`
  // gathers the frames alone, in the same order, for a pose.
  enum class Mode { world, parts, frames };
  static constexpr int kMaxParts = 48;  // within the vertex uniforms every GL we target has

  explicit MeshBuilder(Mode mode = Mode::world) : mode_(mode) {}
  Mode mode() const { return mode_; }
  std::vector<Vertex> vertices;  // three per triangle
  std::vector<Affine> frames;    // each part's frame (parts and frames modes); all 0 hides it

  void clear() {
    vertices.clear();
    feet.clear();
    frames.clear();
    current_ = -1;
    shown_ = true;
  }

  // Starts a part that moves with `frame`: the shapes that follow, until the next part, must
  // keep their place relative to it in every pose. A part not `shown` draws nothing. Tubes and
  // limbs, which stretch, and shapes with no part started take a part of their own.
  void part(const Affine& frame, bool shown = true);
  int triangles() const { return static_cast<int>(vertices.size() / 3); }

  // One triangle, wound so its face points away from `inside`.
  void triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, Color colour);
  // A triangle seen from both sides (grass blades, leaves).
  void two_sided(Vec3 a, Vec3 b, Vec3 c, Color colour);

  // Rings along local +Z with `sides` points each; segment i takes colours[i % size].
  // Ends are closed with a fan unless the ring is a point.
  void loft(const Affine& m, int sides, const std::vector<Ring>& rings,
            const std::vector<Color>& colours, float twist_deg = 0);
  void loft(const Affine& m, int sides, const std::vector<Ring>& rings, Color colour) {
    loft(m, sides, rings, std::vector<Color>{colour});
  }
  // A box of the given size centred on the local origin.
  void box(const Affine& m, Vec3 size, Color colour);
  // A limb from the local origin along -Y, tapering from (w0, d0) to (w1, d1).
  void limb(const Affine& m, float length, float w0, float d0, float w1, float d1, Color colour);
  // A round rod from a to b, radius r0 at a and r1 at b.
  void tube(Vec3 a, Vec3 b, float r0, float r1, int sides, Color colour);
  // An ellipsoid of radii r centred on the local origin, `sides` around and `bands` along Z.
  void ellipsoid(const Affine& m, Vec3 r, int sides, int bands, Color colour);

  // Where a posed model's feet touch the ground, in build order (for checking that a planted
  // foot stays put; the renderer draws the triangles only).
  std::vector<Vec3> feet;

  // Appends another mesh transformed by `m`, colours multiplied by `tint`, normals turned along.
  void append(const std::vector<Vertex>& other, const Affine& m, Color tint);

 private:
  // Runs `emit(frame)` for a shape of frame `m` as the mode wants it.
  template <class Emit>
  void shape(const Affine& m, Emit&& emit);
  // A shape that stretches: `own` is its part's frame, `emit_world` builds it where it stands
  // and `emit_local` in its part's space.
  template <class World, class Local>
  void own_shape(const Affine& own, World&& emit_world, Local&& emit_local);
  void tag(size_t from, int part);

  void emit_triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, Color colour);
  void emit_loft(const Affine& m, int sides, const std::vector<Ring>& rings,
                 const std::vector<Color>& colours, float twist_deg);
  void emit_box(const Affine& m, Vec3 size, Color colour);

  Mode mode_;
  int current_ = -1;  // the part that shapes join, -1 for none
  bool shown_ = true;
  Affine to_part_;  // from the model's space to the current part's
};

}  // namespace veldt::render
