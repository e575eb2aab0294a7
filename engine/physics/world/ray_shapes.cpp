/*
 * Computes in closed form where a ray first enters a box, sphere, capsule or plane, with the
 * surface normal at that point. The box narrows an interval axis by axis, the plane compares
 * signed distances at the ray's two ends, and the round shapes solve quadratics. Sphere and
 * capsule share one entry helper, which leaves the distance limits to its callers. Nothing is kept
 * between calls.
 */
#include "engine/physics/world/ray_shapes.h"

#include <algorithm>
#include <cmath>

namespace veldt::physics {

namespace {

float component(Vec3 v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Vec3 axis_normal(int axis, float sign) {
  Vec3 n;
  (axis == 0 ? n.x : (axis == 1 ? n.y : n.z)) = sign;
  return n;
}

// Entry distance into a sphere centred at the origin of the frame, for an origin outside it.
std::optional<float> sphere_entry(Vec3 origin, Vec3 dir, float radius) {
  float b = dot(origin, dir);
  float c = dot(origin, origin) - radius * radius;
  // With the origin outside, b > 0 means the ray is heading away from the centre, so both roots
  // would be negative.
  if (c <= 0 || b > 0) return std::nullopt;
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  // The smaller root, with no division because dir is unit length. From (0, 0, -5) along +z at
  // radius 1: b = -5, c = 24, disc = 1, entry at 4.
  return -b - std::sqrt(disc);
}

}  // namespace

std::optional<ShapeHit> ray_box(Vec3 origin, Vec3 dir, float max_distance, Vec3 half_extents) {
  float t_enter = -INFINITY;
  float t_exit = INFINITY;
  int enter_axis = 0;
  for (int axis = 0; axis < 3; ++axis) {
    float o = component(origin, axis);
    float d = component(dir, axis);
    float h = component(half_extents, axis);
    // Parallel to this pair of faces: dividing could give NaN for an origin on a face, and between
    // them the axis sets no limit.
    if (d == 0) {
      if (o < -h || o > h) return std::nullopt;
      continue;
    }
    float t1 = (-h - o) / d;
    float t2 = (h - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    // The last face pair entered decides the normal; on a tie the earlier axis keeps it.
    if (t1 > t_enter) {
      t_enter = t1;
      enter_axis = axis;
    }
    t_exit = std::min(t_exit, t2);
    if (t_enter > t_exit) return std::nullopt;
  }
  if (!(t_enter > 0) || t_enter >= max_distance) return std::nullopt;
  return ShapeHit{t_enter, axis_normal(enter_axis, component(dir, enter_axis) > 0 ? -1.0f : 1.0f)};
}

std::optional<ShapeHit> ray_sphere(Vec3 origin, Vec3 dir, float max_distance, float radius) {
  std::optional<float> t = sphere_entry(origin, dir, radius);
  if (!t || !(*t > 0) || *t >= max_distance) return std::nullopt;
  return ShapeHit{*t, (origin + dir * *t) / radius};
}

std::optional<ShapeHit> ray_capsule(Vec3 origin, Vec3 dir, float max_distance, float radius,
                                    float half_segment) {
  // Inside (or on) the capsule: no hit, as for the other solids.
  Vec3 nearest_on_axis{0, clamp(origin.y, -half_segment, half_segment), 0};
  if (length_squared(origin - nearest_on_axis) <= radius * radius) return std::nullopt;

  // The capsule is the union of its side and two end spheres, and the origin lies outside all
  // of them, so the entry point is the nearest of their entry points.
  float best = INFINITY;
  Vec3 best_normal;
  // Squared horizontal part of dir; zero for a vertical ray, which can only enter through an end
  // sphere.
  float a = dir.x * dir.x + dir.z * dir.z;
  if (a > 0) {
    float b = origin.x * dir.x + origin.z * dir.z;
    float c = origin.x * origin.x + origin.z * origin.z - radius * radius;
    float disc = b * b - a * c;
    if (disc >= 0) {
      float t = (-b - std::sqrt(disc)) / a;
      Vec3 p = origin + dir * t;
      // Beyond the segment the point lies on the endless cylinder, not the capsule, so the end
      // spheres decide.
      if (t > 0 && std::fabs(p.y) <= half_segment) {
        best = t;
        best_normal = Vec3{p.x, 0, p.z} / radius;
      }
    }
  }
  for (float end : {-half_segment, half_segment}) {
    Vec3 centre{0, end, 0};
    std::optional<float> t = sphere_entry(origin - centre, dir, radius);
    if (t && *t > 0 && *t < best) {
      best = *t;
      best_normal = (origin + dir * *t - centre) / radius;
    }
  }
  if (best >= max_distance) return std::nullopt;
  return ShapeHit{best, best_normal};
}

std::optional<ShapeHit> ray_plane(Vec3 origin, Vec3 dir, float max_distance, Vec3 normal,
                                  float offset) {
  float from = dot(normal, origin) - offset;
  float to = dot(normal, origin + dir * max_distance) - offset;
  // Both ends on one side, or either exactly on the plane, is no hit. With from = 3, to = -1 and
  // max_distance 4, t is 3.
  if (from * to >= 0) return std::nullopt;
  float t = max_distance * (from / (from - to));
  return ShapeHit{t, from > 0 ? normal : -normal};
}

}  // namespace veldt::physics
