/*
 * Provides the frames, colours and joint solving that the models use, and the MeshBuilder that
 * turns their shapes into triangles, three vertices each. Shape calls pass through one of two
 * gates that look at the mode: world emits finished positions, parts emits each piece in its own
 * space with a part index on every vertex, and frames records only where the pieces stand. Indices
 * are handed out in call order, so a frames run matches a parts run only if the model makes the
 * same calls in the same order. The append function stands apart and copies a ready mesh in
 * directly.
 */
#include "render/models/geometry.h"

#include <algorithm>
#include <cmath>

namespace veldt::render {

// The braces hold the images of the x, y and z axes, then the origin. A turn of 90 takes +y to +z
// and +z to -y, which is why models use -90 to stand a loft upright.
Affine Affine::rotate_x(float degrees) {
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return {{1, 0, 0}, {0, c, s}, {0, -s, c}, {}};
}

// A turn of 90 takes +z to +x.
Affine Affine::rotate_y(float degrees) {
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}, {}};
}

Affine Affine::rotate_z(float degrees) {
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {}};
}

// Expects a unit quaternion; another length would make the result more than a pure turn.
Affine Affine::rotation(Quat q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  return {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
          {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
          {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)},
          {}};
}

// The frame must have volume: one folded flat has determinant 0 and no inverse.
Affine Affine::inverse() const {
  // The rows of the inverse's turn are the cofactors over the determinant.
  const float k = 1 / determinant();
  const Vec3 r0 = cross(y, z) * k, r1 = cross(z, x) * k, r2 = cross(x, y) * k;
  Affine inv{{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}, {}};
  // Undoes the move after the turn has been undone: a plain shift by 5 along x gives -5.
  inv.origin = inv.vector(origin) * -1.0f;
  return inv;
}

// A point is scaled first, then turned, then moved.
Affine Affine::trs(Vec3 t, Quat r, Vec3 s) {
  return translate(t) * rotation(r) * scale(s);
}

// Gives a frame at `from` whose y axis points back from `to`, so the limb runs down local -y. The
// distance is returned separately and the axes keep unit length.
Affine limb_frame(Vec3 from, Vec3 to, Vec3 side, float* length_out) {
  Vec3 down = to - from;
  const float len = length(down);
  *length_out = len;
  Vec3 y = len > 1e-6f ? down / -len : Vec3{0, 1, 0};
  // Removes the part of `side` that runs along the limb, so it need only point roughly across.
  Vec3 x = side - y * dot(side, y);
  x = length(x) > 1e-6f ? normalized(x) : normalized(cross(y, Vec3{0, 0, 1}));
  return {x, y, cross(x, y), from};
}

// Finds the elbow or knee of a two-bone limb, bent toward `hint`. Only the joint is returned, so
// the caller must place the end itself when the tip is out of reach.
Vec3 middle_joint(Vec3 root, Vec3 tip, float upper, float lower, Vec3 hint) {
  Vec3 d = tip - root;
  const float span = length(d);
  if (span < 1e-6f) return root + normalized(hint) * upper;
  // Keeps a solvable triangle, just short of straight or fully folded: bones of 0.22 and 0.18 with
  // a tip 0.5 away are solved as if it were 0.399 away.
  const float dist = std::clamp(span, std::fabs(upper - lower) + 1e-3f, upper + lower - 1e-3f);
  Vec3 dir = d / span;
  // The law of cosines gives the joint's distance along the line. Bones of 3 and 4 across a span
  // of 5 give along 1.8 and, below, out 2.4.
  float along = (upper * upper + dist * dist - lower * lower) / (2 * dist);
  // Rounding can push the difference slightly under zero when the limb is nearly straight, and the
  // max keeps the root real.
  float out = std::sqrt(std::max(0.0f, upper * upper - along * along));
  Vec3 bend = hint - dir * dot(hint, dir);
  bend = length(bend) > 1e-6f ? normalized(bend) : Vec3{0, 0, 1};
  return root + dir * along + bend * out;
}

// Red lands in the lowest byte and alpha in the highest. Adding 0.5 rounds instead of cutting off,
// so 0.5 becomes 128.
std::uint32_t pack(Color c) {
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
  };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Reads red from the high byte, the reverse of pack: 0xff8000 is {1, 0.502, 0, 1}, and pack turns
// that into 0xff0080ff.
Color rgb(int hex) {
  return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, 1};
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// A factor above 1 can carry a channel past 1; pack clamps it later. Alpha is left alone.
Color shade(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// Each axis is a signed byte, so 0x81 is -127 and reads as -1. The top byte holds a part index and
// is skipped.
Vec3 unpack_normal(std::uint32_t n) {
  auto axis = [&](int shift) {
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(n >> shift)) / 127.0f;
  };
  return {axis(0), axis(8), axis(16)};
}

// Makes the following shapes belong to `frame`, until the next part or until a limb or tube ends
// it. In world mode only the visibility matters, because shapes already arrive in model space.
void MeshBuilder::part(const Affine& frame, bool shown) {
  if (mode_ == Mode::world) {
    current_ = 0;
    shown_ = shown;
    return;
  }
  current_ = static_cast<int>(frames.size());
  // A hidden part keeps its slot so later indices do not shift, but its frame becomes all zeros
  // and folds its vertices to one point. Parts mode stores the real frame, which has to be
  // inverted below.
  frames.push_back(mode_ == Mode::frames && !shown ? Affine{{}, {}, {}, {}} : frame);
  if (mode_ == Mode::parts) to_part_ = frame.inverse();
}

// The index takes the top byte of the packed normal, so a model has room for parts 0 to 255.
void MeshBuilder::tag(size_t from, int part) {
  for (size_t i = from; i < vertices.size(); ++i) {
    vertices[i].normal = (vertices[i].normal & 0xffffffu) | static_cast<std::uint32_t>(part) << 24;
  }
}

template <class Emit>
void MeshBuilder::shape(const Affine& m, Emit&& emit) {
  switch (mode_) {
    case Mode::world:
      if (shown_) emit(m);
      return;
    case Mode::frames:
      // A shape outside any part takes a frame of its own, matching the one pushed in the parts
      // case below. Inside a part it adds nothing, since the part's frame already carries it.
      if (current_ < 0) frames.push_back(m);
      return;
    case Mode::parts: {
      const size_t from = vertices.size();
      if (current_ >= 0) {
        // Shapes are given in model space, so the part's inverse brings them into the part's own
        // space before the index is set.
        emit(to_part_ * m);
        tag(from, current_);
      } else {
        frames.push_back(m);
        emit(Affine{});
        tag(from, static_cast<int>(frames.size()) - 1);
      }
      return;
    }
  }
}

template <class World, class Local>
void MeshBuilder::own_shape(const Affine& own, World&& emit_world, Local&& emit_local) {
  // Ends the current part: later shapes get frames of their own until part is called again.
  // Visibility is reset as well, so a hidden part's flag does not reach past a limb or tube.
  current_ = -1;
  shown_ = true;
  if (mode_ == Mode::world) {
    emit_world();
    return;
  }
  // Pushed in both remaining modes, before the frames case returns, so the numbering agrees. The
  // mesh is of unit length and the frame supplies the stretch, letting one mesh serve poses of
  // different lengths.
  frames.push_back(own);
  if (mode_ == Mode::frames) return;
  const size_t from = vertices.size();
  emit_local();
  tag(from, static_cast<int>(frames.size()) - 1);
}

// The corners may come in either order; `inside` is a point behind the face and decides which way
// it looks.
void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, Color colour) {
  shape(Affine{}, [&](const Affine& m) {
    emit_triangle(m.point(a), m.point(b), m.point(c), m.point(inside), colour);
  });
}

void MeshBuilder::emit_triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, Color colour) {
  const std::uint32_t rgba = pack(colour);
  Vec3 n = cross(b - a, c - a);
  if (dot(n, a - inside) < 0) {
    // Swapping two corners reverses the winding, and the normal is negated with it so that the two
    // still agree.
    std::swap(b, c);
    n = n * -1.0f;
  }
  const std::uint32_t face = pack_normal(normalized(n));
  vertices.push_back({a, rgba, face});
  vertices.push_back({b, rgba, face});
  vertices.push_back({c, rgba, face});
}

void MeshBuilder::two_sided(Vec3 a0, Vec3 b0, Vec3 c0, Color colour) {
  shape(Affine{}, [&](const Affine& m) {
    const Vec3 a = m.point(a0), b = m.point(b0), c = m.point(c0);
    const std::uint32_t rgba = pack(colour);
    const Vec3 n = normalized(cross(b - a, c - a));
    // The same three corners go in twice, the second time with b and c exchanged, so each side has
    // a winding that suits its normal.
    const std::uint32_t front = pack_normal(n), back = pack_normal(n * -1.0f);
    vertices.insert(vertices.end(), {{a, rgba, front},
                                     {b, rgba, front},
                                     {c, rgba, front},
                                     {a, rgba, back},
                                     {c, rgba, back},
                                     {b, rgba, back}});
  });
}

// Joins cross-sections placed along local z into a closed skin. Colours go by segment, not by
// ring, and repeat when there are fewer of them than segments, so the list must not be empty.
void MeshBuilder::loft(const Affine& m, int sides, const std::vector<Ring>& rings,
                       const std::vector<Color>& colours, float twist_deg) {
  shape(m, [&](const Affine& f) { emit_loft(f, sides, rings, colours, twist_deg); });
}

void MeshBuilder::emit_loft(const Affine& m, int sides, const std::vector<Ring>& rings,
                            const std::vector<Color>& colours, float twist_deg) {
  const size_t n = rings.size();
  if (n < 2 || sides < 3) return;
  // Scratch kept between calls: a posed model runs a few hundred lofts every frame.
  thread_local std::vector<Vec3> pts, centres;
  thread_local std::vector<Vec2> circle;  // the unit circle, shared by every ring
  thread_local std::vector<std::uint32_t> normals;
  pts.resize(n * sides);
  centres.resize(n);
  circle.resize(sides);
  normals.resize(n * sides);
  for (int i = 0; i < sides; ++i) {
    float a = (2 * kPi * i) / sides + twist_deg * kDeg2Rad;
    // Point 0 lies on +y before the twist, and the points go round toward +x.
    circle[i] = {std::sin(a), std::cos(a)};
  }
  for (size_t r = 0; r < n; ++r) {
    const Ring& ring = rings[r];
    centres[r] = m.point({0, ring.lift, ring.z});
    for (int i = 0; i < sides; ++i) {
      pts[r * sides + i] =
          m.point({ring.rx * circle[i].x, ring.lift + ring.ry * circle[i].y, ring.z});
    }
  }
  auto colour_of = [&](size_t segment) { return colours[segment % colours.size()]; };
  // Tests for exact zeros, so a ring meant as a tip must have radii of exactly 0.
  auto is_point = [&](size_t r) { return rings[r].rx == 0 && rings[r].ry == 0; };
  // Normals belong to the grid's points, shared by the quads around them, so a body reads as
  // rounded rather than faceted; a ring shrunk to a point faces along the axis.
  for (size_t r = 0; r < n; ++r) {
    // The first and last rings have a neighbour on one side only, so they stand in for the missing
    // one themselves.
    const size_t before = r == 0 ? 0 : r - 1, after = r + 1 == n ? r : r + 1;
    for (int i = 0; i < sides; ++i) {
      Vec3 p = pts[r * sides + i], outward = p - centres[r];
      Vec3 normal;
      if (is_point(r)) {
        normal = normalized(centres[r] - centres[r == 0 ? 1 : r - 1]);
      } else {
        Vec3 around = pts[r * sides + (i + 1) % sides] - pts[r * sides + (i + sides - 1) % sides];
        Vec3 along = pts[after * sides + i] - pts[before * sides + i];
        // The cross product of the two surface directions may point either way; the line from the
        // ring's centre settles the sign. Where it vanishes, that line itself becomes the normal.
        normal = cross(around, along);
        if (dot(normal, outward) < 0) normal = normal * -1.0f;
        const float size = length(normal);
        normal = size > 1e-9f ? normal / size : normalized(outward);
      }
      normals[r * sides + i] = pack_normal(normal);
    }
  }
  // The triangles are counted first and written in place.
  size_t count = 0;
  // Has to equal the number of emit calls below, as they write through a bare pointer. A segment
  // touching a tip has one triangle per side instead of two: a six-sided cone takes 6, plus 4 for
  // its base, so 10 triangles and 30 vertices.
  for (size_t r = 0; r + 1 < n; ++r) count += (!is_point(r) + !is_point(r + 1)) * sides;
  count += (!is_point(0) + !is_point(n - 1)) * (sides - 2);
  const size_t base = vertices.size();
  vertices.resize(base + 3 * count);
  Vertex* out = vertices.data() + base;
  auto emit = [&](const Vertex& a, const Vertex& b, const Vertex& c, Vec3 inside) {
    const bool outward =
        dot(cross(b.position - a.position, c.position - a.position), a.position - inside) >= 0;
    *out++ = a;
    *out++ = outward ? b : c;
    *out++ = outward ? c : b;
  };
  for (size_t r = 0; r + 1 < n; ++r) {
    // Each quad's own axis point stands in for the inside, so bent lofts still face out.
    Vec3 inside = (centres[r] + centres[r + 1]) * 0.5f;
    const std::uint32_t col = pack(colour_of(r));
    auto corner = [&](size_t ring, int i) {
      return Vertex{pts[ring * sides + i], col, normals[ring * sides + i]};
    };
    for (int i = 0; i < sides; ++i) {
      int j = (i + 1) % sides;
      Vertex a = corner(r, i), b = corner(r, j), c = corner(r + 1, i), d = corner(r + 1, j);
      // At a tip both corners on that ring coincide, so this half of the quad would have no area.
      if (!is_point(r)) emit(a, b, d, inside);
      if (!is_point(r + 1)) emit(a, d, c, inside);
    }
  }
  // The ends are flat, facing along the axis.
  auto cap = [&](size_t r, Vec3 inward) {
    if (is_point(r)) return;
    const Vec3 inside = centres[r] + inward;
    // An end takes the colour of the segment it closes: segment 0 at the start, n - 2 at the far
    // end.
    const std::uint32_t col = pack(colour_of(r == 0 ? 0 : r - 1));
    const Vec3 p0 = pts[r * sides];
    Vec3 plane = cross(pts[r * sides + 1] - p0, pts[r * sides + 2] - p0);
    if (dot(plane, p0 - inside) < 0) plane = plane * -1.0f;
    const std::uint32_t face = pack_normal(normalized(plane));
    // A fan from the first point covers the end in sides - 2 triangles, all with one normal so
    // that it looks flat.
    for (int i = 1; i + 1 < sides; ++i) {
      emit({pts[r * sides], col, face}, {pts[r * sides + i], col, face},
           {pts[r * sides + i + 1], col, face}, inside);
    }
  };
  cap(0, (centres[1] - centres[0]) * 0.5f);
  cap(n - 1, (centres[n - 2] - centres[n - 1]) * 0.5f);
}

void MeshBuilder::box(const Affine& m, Vec3 size, Color colour) {
  shape(m, [&](const Affine& f) { emit_box(f, size, colour); });
}

void MeshBuilder::emit_box(const Affine& m, Vec3 size, Color colour) {
  Vec3 h = size * 0.5f;
  Vec3 c[8];
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs of x, y and z in turn: corner 5 is +x, -y, +z.
    c[i] = m.point({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  }
  Vec3 inside = m.origin;
  // Corners run round each face's edge, so the cut from first to third is a true diagonal. Their
  // direction does not matter, since emit_triangle corrects the winding.
  static const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : faces) {
    emit_triangle(c[f[0]], c[f[1]], c[f[2]], inside, colour);
    emit_triangle(c[f[0]], c[f[2]], c[f[3]], inside, colour);
  }
}

void MeshBuilder::limb(const Affine& m, float length, float w0, float d0, float w1, float d1,
                       Color colour) {
  // A six-sided loft, rounded by its shared normals, with a flat front and back face; as a
  // part it is built a unit long and stretched by its frame.
  const Affine down = m.rx(90);
  // With six sides twisted by 30 degrees the depth comes out at 2 * 0.866 * 0.58, almost exactly
  // d, while the corners reach 1.16 times w: a width of 0.1 spans 0.116.
  const float k = 0.58f;
  auto build = [&](const Affine& f, float z) {
    emit_loft(f, 6, {{0, w0 * k, d0 * k}, {z, w1 * k, d1 * k}}, {colour}, 30);
  };
  own_shape(
      down.s({1, 1, length}), [&] { build(down, length); }, [&] { build(Affine{}, 1); });
}

void MeshBuilder::ellipsoid(const Affine& m, Vec3 r, int sides, int bands, Color colour) {
  // No mesh is needed here, so building the rings is skipped; going through shape still takes the
  // frame that parts mode would.
  if (mode_ == Mode::frames) return shape(m, [](const Affine&) {});
  std::vector<Ring> rings;
  for (int i = 0; i <= bands; ++i) {
    float a = kPi * i / bands;
    float s = std::sin(a);
    // The float sine of pi is not exactly 0, and without this the far pole would count as a tiny
    // ring with a cap of its own.
    if (i == 0 || i == bands) s = 0;
    rings.push_back({-r.z * std::cos(a), r.x * s, r.y * s});
  }
  loft(m, sides, rings, {colour});
}

void MeshBuilder::tube(Vec3 a, Vec3 b, float r0, float r1, int sides, Color colour) {
  Vec3 z = b - a;
  const float len = length(z);
  // A rod of no length draws nothing; as a part it still takes its place, folded to a point.
  Affine frame{{}, {}, {}, {}};
  if (len >= 1e-6f) {
    z = z / len;
    // Switches to another axis for a nearly vertical rod, where the cross product with up would
    // shrink toward nothing.
    Vec3 hint = std::fabs(z.y) < 0.9f ? Vec3::up() : Vec3::right();
    Vec3 x = normalized(cross(hint, z));
    frame = {x, cross(z, x), z, a};
  }
  auto build = [&](const Affine& f, float l) {
    if (l > 0) emit_loft(f, sides, {{0, r0, r0}, {l, r1, r1}}, {colour}, 0);
  };
  own_shape(
      {frame.x, frame.y, frame.z * len, a}, [&] { build(frame, len >= 1e-6f ? len : 0); },
      [&] { build(Affine{}, 1); });
}

// Copies another mesh in, placed by `m` and multiplied by `tint`, whatever the mode and current
// part. `other` must not be this builder's own list, because the resize may move it while it is
// being read.
void MeshBuilder::append(const std::vector<Vertex>& other, const Affine& m, Color tint) {
  const bool mirrored = m.determinant() < 0;
  const bool plain = tint == Color{1, 1, 1, 1};
  // Normals go through the inverse transpose (the cofactors, up to scale), so a squashed model
  // still shades as its surface faces.
  const Affine normal_matrix{cross(m.y, m.z), cross(m.z, m.x), cross(m.x, m.y), {}};
  // For a mirrored frame the cofactors come out negated, which would turn the normals inward; this
  // turns them back.
  const float flip = mirrored ? -1.0f : 1.0f;
  // A turn with one scale on every axis (the usual placement) needs no square root per corner:
  // its cofactors are the turn times the scale squared.
  const float sx = dot(m.x, m.x), sy = dot(m.y, m.y), sz = dot(m.z, m.z);
  const bool even = std::fabs(sx - sy) < 1e-4f * sx && std::fabs(sx - sz) < 1e-4f * sx &&
                    std::fabs(dot(m.x, m.y)) < 1e-4f * sx && std::fabs(dot(m.x, m.z)) < 1e-4f * sx &&
                    std::fabs(dot(m.y, m.z)) < 1e-4f * sx;
  // With a scale of 2 the cofactors lengthen a normal by 4 and sx is 4, so a quarter restores unit
  // length. Mirrored or uneven frames give a value that is not positive and take the square root
  // below.
  const float uniform = even && sx > 1e-12f ? flip / sx : 0.0f;
  const size_t base = vertices.size();
  vertices.resize(base + other.size());  // grows geometrically, unlike an exact reserve
  Vertex* out = vertices.data() + base;
  for (const Vertex& v : other) {
    std::uint32_t rgba = v.rgba;
    if (!plain) {
      Color c{(rgba & 255) / 255.0f * tint.r, ((rgba >> 8) & 255) / 255.0f * tint.g,
              ((rgba >> 16) & 255) / 255.0f * tint.b, ((rgba >> 24) & 255) / 255.0f * tint.a};
      rgba = pack(c);
    }
    Vec3 normal = normal_matrix.vector(unpack_normal(v.normal));
    if (uniform > 0) {
      normal = normal * uniform;
    } else {
      const float size = length(normal);
      normal = size > 1e-12f ? normal * (flip / size) : normal;
    }
    *out++ = {m.point(v.position), rgba, pack_normal(normal)};
  }
  // Mirroring reverses every triangle's winding, so two corners of each new one are exchanged to
  // face outward again.
  if (mirrored) {
    for (size_t i = base; i + 2 < vertices.size(); i += 3)
      std::swap(vertices[i + 1], vertices[i + 2]);
  }
}

}  // namespace veldt::render
