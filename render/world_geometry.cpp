/*
 * Turns an environment, a heightfield and short-lived effects into coloured triangles on the CPU,
 * appending them to vectors the caller owns and clears. Nothing here keeps state between calls:
 * what looks random is hashed from a position or drawn from the environment's seed, so the same
 * input gives the same picture. The sky, blob shadows and billboards are pushed without normals
 * for unlit drawing, while the terrain carries packed normals for lighting. Flattened shadows take
 * their slant from shadow_direction, which keeps the projection's divisor away from zero.
 */
#include "render/world_geometry.h"

#include <algorithm>
#include <cmath>

#include "render/models/models.h"

namespace veldt::render {

namespace {

// Hashes the whole-number cell a point lies in, so 3.2 and 3.9 give the same value. Going through
// int before the unsigned cast keeps negative coordinates well defined. The low 16 bits over 65535
// give 0 to 1, both ends included.
float hash(float x, float z) {
  std::uint32_t h = static_cast<std::uint32_t>(static_cast<int>(std::floor(x))) * 73856093u ^
                    static_cast<std::uint32_t>(static_cast<int>(std::floor(z))) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffff) / 65535.0f;
}

// Smooth value noise, 0 to 1, with features `cell` metres wide.
float patches(float x, float z, float cell) {
  float fx = x / cell, fz = z / cell;
  float ix = std::floor(fx), iz = std::floor(fz);
  float tx = fx - ix, tz = fz - iz;
  // Smoothstep flattens the noise at a cell's edges, so neighbouring cells join without a crease.
  // With x 28.75 and cell 23, fx is 1.25 and tx goes from 0.25 to about 0.156.
  tx = tx * tx * (3 - 2 * tx);
  tz = tz * tz * (3 - 2 * tz);
  float a = hash(ix, iz), b = hash(ix + 1, iz), c = hash(ix, iz + 1), d = hash(ix + 1, iz + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

const Color kKopjeRock{0.56f, 0.50f, 0.44f, 1}, kRiverSand{0.80f, 0.72f, 0.56f, 1};

// Gives no normal, so what is built with this has to be drawn unlit.
void push(std::vector<Vertex>& out, Vec3 p, Color c) {
  out.push_back({p, pack(c)});
}

// A polygon facing the camera: `points` corners around `centre`, radius alternating with
// `inner` when it is not zero (a star), coloured from the centre to the rim.
void billboard(std::vector<Vertex>& out, const Affine& camera, Vec3 centre, float radius,
               float inner, int points, float spin, Color middle, Color rim) {
  // A star needs an outer and an inner corner per point: 7 points make 14 corners, hence 14
  // triangles round the centre. Even corners take `radius`, odd ones `inner`.
  const int corners = inner > 0 ? points * 2 : points;
  for (int i = 0; i < corners; ++i) {
    auto corner = [&](int k) {
      float a = spin + 2 * kPi * k / corners;
      float r = (inner > 0 && k % 2) ? inner : radius;
      return centre + camera.x * (std::cos(a) * r) + camera.y * (std::sin(a) * r);
    };
    push(out, centre, middle);
    push(out, corner(i + 1), rim);
    push(out, corner(i), rim);
  }
}

}  // namespace

namespace {

// Azimuth 0 looks along +z and a quarter turn along +x, which is why sky_colour gets the azimuth
// back with atan2(x, z). The result is a unit vector.
Vec3 on_dome(float elevation_deg, float azimuth_rad) {
  float e = elevation_deg * kDeg2Rad;
  return {std::cos(e) * std::sin(azimuth_rad), std::sin(e), std::cos(e) * std::cos(azimuth_rad)};
}

// The dome's colour in a direction: the horizon-to-zenith gradient, warmed toward the sun the
// lower it stands (dawn and dusk light half the sky).
Color sky_colour(const Environment& env, Vec3 direction) {
  const float elevation = std::asin(std::clamp(direction.y, -1.0f, 1.0f)) / kDeg2Rad;
  // At and below the horizon the dome is plain fog colour, so fogged ground fades into it without
  // an edge.
  if (elevation <= 0) return env.fog;
  // The power below 1 spends much of the gradient near the horizon: at 16 degrees, 0.18 of the way
  // up, the colour is already about 0.35 of the way to the zenith's.
  Color c = mix(env.sky_horizon, env.sky_zenith, std::pow(elevation / 90, 0.6f));
  const Vec3 to_sun = -normalized(env.sun_direction);
  const float toward = std::max(0.0f, dot(direction, to_sun));
  // 1 for a sun on the horizon, falling to a floor of 0.2 once to_sun.y reaches 0.5, that is 30
  // degrees up. The glow also dies out by 50 degrees of elevation, whatever the sun does.
  const float low_sun = 1 - std::clamp(to_sun.y * 1.6f, 0.0f, 0.8f);
  const float glow = std::pow(toward, 3.0f) * low_sun * (1 - std::min(1.0f, elevation / 50));
  c = mix(c, env.sky_glow, std::min(1.0f, glow));
  // A cloudy sky draws a deck of cloud over the dome, broken where the seed's pattern thins it.
  const float deck = std::clamp((env.clouds - 0.35f) / 0.65f, 0.0f, 1.0f);
  if (deck > 0) {
    const float azimuth = std::atan2(direction.x, direction.z), phase = float(env.seed % 61);
    // Whole multiples of the azimuth make the pattern meet itself where atan2 jumps from pi to
    // -pi; a fractional one would show a seam there.
    const float pattern = 0.55f + 0.25f * std::sin(3 * azimuth + phase) +
                          0.2f * std::sin(5 * azimuth + elevation * 0.12f + 2 * phase);
    const Color cloud = mix(shade(env.cloud, 0.78f), env.cloud, 0.5f + 0.5f * toward);
    // The deck fades in over the first 6 degrees, so the horizon stays fog-coloured, and it covers
    // at most 0.9 of the sky behind it.
    c = mix(c, cloud, deck * std::clamp(pattern, 0.0f, 1.0f) * std::min(1.0f, elevation / 6) * 0.9f);
  }
  return c;
}

// A disc on the dome around `centre` (a unit direction), `radius` wide (radians, as seen),
// flattened to `squash` of its height; coloured from the middle to a transparent rim.
void dome_disc(std::vector<Vertex>& out, Vec3 eye, float dome, Vec3 centre, float radius,
               float squash, Color middle, Color rim) {
  // Two axes square to `centre` span the disc's plane; `side` is level, so the squash acts on the
  // disc's upright axis.
  const Vec3 side = normalized(cross(Vec3{0, 1, 0}, centre));
  const Vec3 up = cross(centre, side);
  const int sides = 14;
  auto at = [&](int k) {
    float a = 2 * kPi * k / sides;
    // Normalizing puts the rim back on the sphere, at the same distance as the middle. The offset
    // is really a tangent, which for radii this small is close to the angle in radians.
    return eye + normalized(centre + side * (std::cos(a) * radius) +
                            up * (std::sin(a) * radius * squash)) *
                     dome;
  };
  for (int k = 0; k < sides; ++k) {
    push(out, eye + centre * dome, middle);
    push(out, at(k), rim);
    push(out, at(k + 1), rim);
  }
}

}  // namespace

void build_sky(const Environment& env, Vec3 eye, float radius, std::vector<Vertex>& out,
               std::vector<Vertex>& blended) {
  // Rings crowd near the horizon, where the colour changes fastest. The lowest lies well below it,
  // so the dome still fills the view past the terrain's edge.
  const float elevations[] = {-30, -2, 3, 8, 16, 32, 55, 90};
  const int sides = 32;
  auto point = [&](float elevation, int side) { return on_dome(elevation, 2 * kPi * side / sides); };
  for (size_t band = 0; band + 1 < std::size(elevations); ++band) {
    float e0 = elevations[band], e1 = elevations[band + 1];
    for (int s = 0; s < sides; ++s) {
      Vec3 a = point(e0, s), b = point(e0, s + 1), c = point(e1, s), d = point(e1, s + 1);
      Color ca = sky_colour(env, a), cb = sky_colour(env, b), cc = sky_colour(env, c),
            cd = sky_colour(env, d);
      // At the top band c and d are both the zenith, so the second triangle of each side has no
      // area there.
      push(out, eye + a * radius, ca);
      push(out, eye + b * radius, cb);
      push(out, eye + d * radius, cd);
      push(out, eye + a * radius, ca);
      push(out, eye + d * radius, cd);
      push(out, eye + c * radius, cc);
    }
  }
  // Far hills in the haze, a ragged ring just above the horizon, shaped by the place's seed.
  const int hills = 64;
  const Color haze = mix(env.fog, {0.42f, 0.47f, 0.52f, 1}, 0.3f);
  const Color foot = mix(env.fog, haze, 0.6f);
  const float phase = static_cast<float>(env.seed % 97) * 0.37f;
  for (int s = 0; s < hills; ++s) {
    auto top = [&](int k) {
      float a = 2 * kPi * k / hills;
      // Heights run from 0.4 to 2.8 degrees. The multiples 3 and 11 are whole, so the ring closes
      // where side 64 meets side 0.
      float h = 0.4f + 2.4f * (0.5f + 0.5f * std::sin(3 * a + 1 + phase)) *
                           (0.6f + 0.4f * std::sin(11 * a + 2 * phase));
      return eye + on_dome(h, a) * radius;
    };
    auto base = [&](int k) { return eye + on_dome(-2, 2 * kPi * k / hills) * radius; };
    // The hills stand at the dome's own radius and follow it in `out`: they cover it by draw
    // order, with depth writes off, not by being nearer.
    push(out, base(s), foot);
    push(out, base(s + 1), foot);
    push(out, top(s + 1), haze);
    push(out, base(s), foot);
    push(out, top(s + 1), haze);
    push(out, top(s), haze);
  }

  // The sun: a wide soft glow and a bright disc, both fading into the sky around them.
  const Vec3 to_sun = -normalized(env.sun_direction);
  // The sun stays until its centre is a little over 1 degree below the horizon, so it sinks out of
  // sight instead of vanishing on the line.
  if (env.sun_disc > 0 && to_sun.y > -0.02f) {
    Color sun = env.sun;
    sun.a = 1;
    Color glow = mix(sun, {1, 1, 1, 1}, 0.3f);
    glow.a = 0.45f;
    Color clear = glow;
    clear.a = 0;
    // Glow, disc and clouds go to `blended` back to front, on shrinking radii. Blending depends on
    // that order, so clouds veil the sun.
    dome_disc(blended, eye, radius * 0.98f, to_sun, 0.16f * env.sun_disc, 1, glow, clear);
    Color disc = mix(sun, {1, 1, 0.96f, 1}, 0.6f);
    Color edge = disc;
    edge.a = 0.9f;
    dome_disc(blended, eye, radius * 0.97f, to_sun, 0.022f * env.sun_disc, 1, disc, edge);
  }
  // Clouds: clusters of flat puffs, lit on the sun's side, low ones thinner in the haze.
  const int count = static_cast<int>(std::lround(env.clouds * 40));
  // The sequence starts from the seed alone, so a rebuild for a new eye position brings back the
  // same clouds. One more or one fewer random() call shifts everything drawn after it.
  std::uint32_t state = env.seed * 2654435761u + 12345u;
  auto random = [&] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state & 0xffffff) / float(0x1000000);
  };
  for (int i = 0; i < count; ++i) {
    // The product of two draws leans toward 0, so clouds gather low: elevations go from 5 to just
    // under 35 degrees, averaging about 12.5.
    const float azimuth = random() * 2 * kPi, elevation = 5 + 30 * random() * random();
    const float size = (0.10f + 0.14f * random()) * (0.6f + 0.4f * env.clouds);
    const Vec3 centre = on_dome(elevation, azimuth);
    const float lit = 0.5f + 0.5f * std::max(0.0f, dot(centre, to_sun));
    Color body = mix(shade(env.cloud, 0.82f), env.cloud, lit);
    body.a = std::min(0.92f, 0.55f + 0.4f * env.clouds) * std::min(1.0f, elevation / 9);
    Color rim = body;
    rim.a = 0;
    // random() stays below 1, so this gives 3, 4 or 5 puffs.
    const int puffs = 3 + static_cast<int>(random() * 3);
    for (int p = 0; p < puffs; ++p) {
      // Puffs spread mostly sideways, up to 0.8 of the size each way, and slightly more up than
      // down, which makes a long, low cloud.
      Vec3 offset = normalized(cross(Vec3{0, 1, 0}, centre)) * ((random() - 0.5f) * size * 1.6f) +
                    Vec3{0, (random() - 0.3f) * size * 0.25f, 0};
      dome_disc(blended, eye, radius * 0.95f, normalized(centre + offset),
                size * (0.5f + 0.5f * random()), 0.38f, body, rim);
    }
  }
}

void build_terrain(const Terrain& t, std::vector<Vertex>& out) {
  // Columns and rows below 2 are turned away before the cast to size_t, where a negative count
  // would turn huge. A rejected terrain adds nothing to `out`.
  if (!t.visible || t.columns < 2 || t.rows < 2 ||
      t.heights.size() < static_cast<size_t>(t.columns) * t.rows) {
    return;
  }
  const Color green = mix(t.low, Color{0.42f, 0.5f, 0.22f, 1}, 0.6f);
  // Clamping lets the normals below ask for neighbours beyond the border; they get the border's
  // own height.
  auto height = [&](int x, int z) {
    x = std::clamp(x, 0, t.columns - 1);
    z = std::clamp(z, 0, t.rows - 1);
    return t.heights[static_cast<size_t>(z) * t.columns + x];
  };
  // Color and normal belong to the grid's points, shared by every triangle that meets there,
  // so the ground shades smoothly: colours or normals per facet gave hard-edged patches, and
  // the grid lines straight ahead and across showed as seams along the screen's centre line.
  struct Point {
    Vec3 position;
    std::uint32_t rgba, normal;
  };
  std::vector<Point> points(static_cast<size_t>(t.columns) * t.rows);
  for (int z = 0; z < t.rows; ++z) {
    for (int x = 0; x < t.columns; ++x) {
      Vec3 p = t.origin + Vec3{x * t.spacing, height(x, z), z * t.spacing};
      // The raw sample, without origin.y, so the colour bands move with a terrain that is raised
      // or lowered as a whole.
      const float h = height(x, z);
      // Rolling ground shades from the hollows' colour to the crests'; whatever stands much
      // higher is a kopje's bare rock, whatever lies below the plain a river bed's sand.
      Color base = mix(t.low, t.high, std::clamp(h / 6, 0.0f, 1.0f));
      float patch = patches(p.x, p.z, 23);
      // Green begins at 0.62 and is full at 0.87, so a patch has a soft border.
      if (patch > 0.62f) base = mix(base, green, std::min(1.0f, (patch - 0.62f) * 4));
      // Central differences: with a spacing of 2 and x neighbours 1 and 3 high, the vector is (-2,
      // 4, 0) before normalizing, a slope of one half leaning toward the lower side.
      Vec3 n = normalized(Vec3{height(x - 1, z) - height(x + 1, z), 2 * t.spacing,
                               height(x, z - 1) - height(x, z + 1)});
      if (h > Terrain::kRockAbove) {
        // Height and steepness both bring out rock. Level ground 3 above the limit is half rock,
        // while a slope with n.y 0.5 is all rock as soon as it passes the limit.
        base = mix(base, kKopjeRock, std::min(1.0f, (h - Terrain::kRockAbove) / 6 + (1 - n.y) * 2));
      }
      // Sand starts 0.4 below the plain and is complete at 1.65 below.
      if (h < -0.4f) base = mix(base, kRiverSand, std::min(1.0f, (-0.4f - h) * 0.8f));
      Color c = shade(base, 0.95f + 0.1f * patches(p.x, p.z, 7));
      points[static_cast<size_t>(z) * t.columns + x] = {p, pack(c), pack_normal(n)};
    }
  }
  auto corner = [&](int x, int z) {
    const Point& p = points[static_cast<size_t>(z) * t.columns + x];
    return Vertex{p.position, p.rgba, p.normal};
  };
  out.reserve(out.size() + static_cast<size_t>(t.columns - 1) * (t.rows - 1) * 6);
  for (int z = 0; z + 1 < t.rows; ++z) {
    for (int x = 0; x + 1 < t.columns; ++x) {
      Vertex a = corner(x, z), b = corner(x + 1, z), c = corner(x, z + 1), d = corner(x + 1, z + 1);
      // Alternate the diagonal so the facets do not line up in rows.
      if ((x + z) % 2 == 0) {
        // Both splits wind the same way, which matters because the terrain is drawn with back
        // faces culled. The first cuts the cell from a to d, the second from b to c.
        out.insert(out.end(), {a, c, d, a, d, b});
      } else {
        out.insert(out.end(), {a, c, b, b, c, d});
      }
    }
  }
}

void build_shadow(const Terrain& terrain, Vec3 position, float radius, std::vector<Vertex>& out) {
  const int sides = 10;
  const Color middle{0.08f, 0.07f, 0.04f, 0.42f}, rim{0.08f, 0.07f, 0.04f, 0};
  // Each corner takes the ground's height at its own place, so the disc bends with a slope. The
  // small lift keeps it from flickering against the terrain; with no visible terrain it lies level
  // at position.y.
  auto ground = [&](float x, float z) {
    float h = terrain.visible ? terrain.height_at(x, z) : position.y;
    return Vec3{x, h + 0.04f, z};
  };
  Vec3 centre = ground(position.x, position.z);
  for (int i = 0; i < sides; ++i) {
    float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
    push(out, centre, middle);
    push(out, ground(position.x + std::sin(a0) * radius, position.z + std::cos(a0) * radius), rim);
    push(out, ground(position.x + std::sin(a1) * radius, position.z + std::cos(a1) * radius), rim);
  }
}

void project_shadow(const std::vector<Vertex>& mesh, size_t first, size_t end, Vec3 sun_direction,
                    float ground, Color colour, std::vector<Vertex>& out) {
  // d.y is at most -0.3, so the division by -d.y below cannot reach zero.
  const Vec3 d = shadow_direction(sun_direction);
  const std::uint32_t rgba = pack(colour);
  for (size_t i = first; i + 2 < end; i += 3) {
    // The first corner's normal decides for the whole triangle.
    if (dot(unpack_normal(mesh[i].normal), d) >= 0) continue;  // faces away from the sun
    for (size_t k = i; k < i + 3; ++k) {
      const Vec3 p = mesh[k].position;
      // How far to slide along d to reach the ground. With d.y -0.3, a point 1.5 up gives t = 5
      // and moves about 4.8 sideways. Points already below the ground are lifted to it without
      // sliding.
      const float t = std::max(0.0f, p.y - ground) / -d.y;
      out.push_back({{p.x + d.x * t, ground, p.z + d.z * t}, rgba});
    }
  }
}

Vec3 shadow_direction(Vec3 sun_direction) {
  Vec3 d = normalized(sun_direction);
  // Also catches a sun below the horizon, whose light would point upward. The heading is kept and
  // only the slope replaced; 0.954 with 0.3 gives length 1 again.
  if (d.y > -0.3f) {
    Vec3 flat = normalized(Vec3{d.x, 0, d.z}) * 0.954f;
    d = {flat.x, -0.3f, flat.z};
  }
  return d;
}

Color shadow_colour(const Environment& env) {
  auto light = [](Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
  const float sun = light(env.sun), sky = light(env.ambient_sky);
  // The 0.01 avoids dividing zero by zero in full darkness. Sun and sky at 0.5 each give about
  // 0.5, hence an alpha near 0.37; with no sun the alpha rests at 0.12.
  const float strength = std::clamp(sun / (sun + sky + 0.01f), 0.0f, 1.0f);
  return {0.06f, 0.05f, 0.07f, std::clamp(0.75f * strength, 0.12f, 0.5f)};
}

void build_effect(const Effect& e, const Affine& camera, std::vector<Vertex>& translucent,
                  MeshBuilder& opaque) {
  // Also guards the division below, and leaves t from 0 up to but not including 1.
  if (e.lifetime <= 0 || e.age < 0 || e.age >= e.lifetime) return;
  const float t = e.age / e.lifetime;
  const Vec3 dir = normalized(e.direction);
  // The pieces are worked out afresh each frame from this seed, so an effect's position must stay
  // put during its life or its pieces would jump about. Movement comes from `age` alone.
  const float seed = e.position.x * 12.9898f + e.position.z * 78.233f;
  // Properties take their draws from blocks 20 apart (i, i + 20, i + 40), so an effect of more
  // than 20 pieces would start sharing values between them.
  auto rand = [&](int i) { return hash(seed * 10 + i * 7.0f, seed - i * 13.0f); };
  const Vec3 gravity{0, -9.8f, 0};
  switch (e.kind) {
    case EffectKind::MuzzleFlash: {
      // The flash grows from 0.25 to 0.45 of its size while its core fades out.
      float r = e.size * (0.25f + 0.2f * t);
      Color core{1, 0.96f, 0.75f, 1 - t}, rim{1, 0.55f, 0.1f, 0};
      billboard(translucent, camera, e.position, r, r * 0.35f, 7, rand(1) * 6, core, rim);
      billboard(translucent, camera, e.position + dir * r * 0.9f, r * 0.6f, r * 0.2f, 5,
                rand(2) * 6, core, rim);
      break;
    }
    case EffectKind::MuzzleSmoke: {
      // Grey puffs thrown out ahead of the muzzle, slowing, spreading and rising as they thin.
      const float drift = 1 - std::exp(-4 * e.age);
      for (int i = 0; i < 5; ++i) {
        Vec3 spread{rand(i) - 0.5f, rand(i + 20) - 0.5f, rand(i + 40) - 0.5f};
        Vec3 p = e.position + normalized(dir + spread * 0.6f) * (e.size * (0.6f + 0.9f * rand(i + 60)) * drift) +
                 Vec3{0, 0.25f * e.age * e.size, 0};
        float r = e.size * (0.08f + 0.5f * std::sqrt(t)) * (0.7f + 0.5f * rand(i + 80));
        Color c{0.78f, 0.77f, 0.74f, 0.4f * (1 - t) * (1 - t)}, rim{0.78f, 0.77f, 0.74f, 0};
        billboard(translucent, camera, p, r, 0, 8, rand(i) * 6, c, rim);
      }
      break;
    }
    case EffectKind::Blood: {
      // A quick red mist where the bullet went in, and drops thrown out along the exit.
      const float fade = 1 - t * t;
      billboard(translucent, camera, e.position, e.size * (0.08f + 0.15f * std::sqrt(t)), 0, 8, 0,
                {0.6f, 0.05f, 0.04f, 0.55f * (1 - t)}, {0.5f, 0.02f, 0.02f, 0});
      for (int i = 0; i < 16; ++i) {
        Vec3 spread{rand(i) - 0.5f, rand(i + 20) - 0.3f, rand(i + 40) - 0.5f};
        Vec3 v = normalized(dir + spread * 1.2f) * (1.5f + 2.5f * rand(i + 60)) * e.size;
        // Plain ballistic flight from the start point, with nothing integrated between frames.
        // Size scales the speed but not gravity.
        Vec3 p = e.position + v * e.age + gravity * (0.5f * e.age * e.age);
        float r = e.size * (0.012f + 0.022f * rand(i + 80));
        Color c{0.5f, 0.02f, 0.02f, fade};
        billboard(translucent, camera, p, r, 0, 4, rand(i) * 6, c, c);
      }
      break;
    }
    case EffectKind::ImpactDust: {
      for (int i = 0; i < 6; ++i) {
        Vec3 spread{rand(i) - 0.5f, rand(i + 20), rand(i + 40) - 0.5f};
        // The square root makes the dust burst out and then linger: half the distance is covered
        // in the first quarter of its life.
        Vec3 p = e.position + normalized(dir + spread) * (0.9f * e.size * std::sqrt(t)) +
                 Vec3{0, 0.3f * t * e.size, 0};
        float r = e.size * (0.12f + 0.45f * std::sqrt(t)) * (0.7f + 0.5f * rand(i + 60));
        Color c{0.86f, 0.8f, 0.66f, 0.7f * (1 - t)}, rim{0.86f, 0.8f, 0.66f, 0};
        billboard(translucent, camera, p, r, 0, 8, rand(i) * 6, c, rim);
      }
      break;
    }
    case EffectKind::SpentCase: {
      Vec3 p = e.position + dir * (1.6f * e.age) + gravity * (0.5f * e.age * e.age);
      Affine m = Affine::translate(p).ry(e.age * 900).rx(e.age * 1300).s(Vec3::one() * e.size);
      // The case is a solid model, so it joins the opaque mesh and has to be added before that
      // mesh is uploaded.
      MeshBuilder one;
      build_model("case", {}, 0, one);
      opaque.append(one.vertices, m, {1, 1, 1, 1});
      break;
    }
  }
}

}  // namespace veldt::render
