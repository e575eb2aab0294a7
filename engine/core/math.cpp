/*
 * Supplies the angle, stepping and quaternion operations behind the vector header. Rotations are
 * unit quaternions: angle_axis builds one, the quaternion product chains them with the right
 * operand acting first, and the vector product applies the result. Both euler() and
 * euler_degrees() depend on that ordering, so a change to the product or to the axis order must be
 * made in all of them together.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace veldt {

float angle_deg(Vec3 a, Vec3 b) {
  float denom = std::sqrt(length_squared(a) * length_squared(b));
  if (denom < 1e-15f) return 0;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN,
  // hence the clamp.
  return std::acos(clamp(dot(a, b) / denom, -1, 1)) * kRad2Deg;
}

Vec3 move_towards(Vec3 current, Vec3 target, float max_step) {
  Vec3 d = target - current;
  float dist = length(d);
  // Returning the target itself makes arrival exact: steps of 3 from 0 to 10 give 3, 6, 9, 10. The
  // zero test prevents 0 / 0 when max_step is negative.
  if (dist <= max_step || dist == 0) return target;
  return current + d / dist * max_step;
}

float move_towards(float current, float target, float max_step) {
  if (std::fabs(target - current) <= max_step) return target;
  return current + (target > current ? max_step : -max_step);
}

Quat Quat::angle_axis(float degrees, Vec3 axis) {
  Vec3 n = normalized(axis);
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(Vec3 d) {
  return angle_axis(d.y, Vec3::up()) * angle_axis(d.x, Vec3::right()) *
         angle_axis(d.z, Vec3::forward());
}

Vec3 Quat::euler_degrees() const {
  // Inverse of euler(): yaw (Y), pitch (X), roll (Z).
  float sinp = 2 * (w * x - y * z);
  // Rounding may carry sinp beyond the domain of asin, so such values become exactly 90 degrees
  // with the same sign.
  float pitch = std::fabs(sinp) >= 1 ? std::copysign(kPi / 2, sinp) : std::asin(sinp);
  float yaw = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
  float roll = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  // Negative angles move up one turn, so -90 is reported as 270.
  auto wrap = [](float deg) { return deg < 0 ? deg + 360 : deg; };
  return {wrap(pitch * kRad2Deg), wrap(yaw * kRad2Deg), wrap(roll * kRad2Deg)};
}

Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quat q, Vec3 v) {
  Vec3 u{q.x, q.y, q.z};
  Vec3 t = cross(u, v) * 2;
  return v + t * q.w + cross(u, t);
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
  Vec3 f = normalized(forward);
  if (length_squared(f) == 0) return identity();
  Vec3 r = cross(up, f);
  if (length_squared(r) < 1e-12f) r = cross(Vec3::forward(), f);  // looking straight up or down
  r = normalized(r);
  Vec3 u = cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by a component known to be well away from zero, chosen by the trace or the
  // largest diagonal entry. Facing -Z with up +Y gives a diagonal of -1, 1, -1, so the m11 branch
  // runs with s = 4 and y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

Quat slerp(Quat a, Quat b, float t) {
  t = clamp(t, 0, 1);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negation are the same rotation; flipping b takes the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  // Near-equal rotations make sin(th) almost zero, so plain linear weights replace the division.
  // This also keeps a d rounded above 1 away from acos.
  if (d > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    float th = std::acos(d);
    float s = std::sin(th);
    wa = std::sin((1 - t) * th) / s;
    wb = std::sin(t * th) / s;
  }
  Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  // Linear weights leave the result slightly short, so it is scaled back to unit length.
  float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace veldt
