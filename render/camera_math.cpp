/*
 * Builds the combined view and projection matrix from a camera's pose and lens. It also keeps the
 * basis and tangents, so that the sphere test can work in eye space without the matrix.
 */
#include "render/camera_math.h"

#include <cmath>

namespace veldt::render {

CameraView::CameraView(const Camera& camera, float aspect)
    : basis(Affine::translate(camera.position) * Affine::rotation(camera.rotation)),
      near_plane(camera.near_plane),
      far_plane(camera.far_plane) {
  tan_y = std::tan(camera.fov_deg * 0.5f * kDeg2Rad);
  tan_x = tan_y * aspect;
  const Vec3 r = basis.x, u = basis.y, f = basis.z, p = basis.origin;
  // Eye space keeps the engine's handedness (+Z ahead); the projection puts depth in w.
  const float n = near_plane, fa = far_plane;
  const float sx = 1 / tan_x, sy = 1 / tan_y;
  // After division by w these take z = near to -1 and z = far to +1, GL's depth range; near and
  // far must differ.
  const float a = (fa + n) / (fa - n), b = -2 * fa * n / (fa - n);
  const float ex[4] = {r.x, r.y, r.z, -dot(r, p)};
  const float ey[4] = {u.x, u.y, u.z, -dot(u, p)};
  const float ez[4] = {f.x, f.y, f.z, -dot(f, p)};
  for (int c = 0; c < 4; ++c) {
    view_projection[c * 4 + 0] = sx * ex[c];
    view_projection[c * 4 + 1] = sy * ey[c];
    view_projection[c * 4 + 2] = a * ez[c] + (c == 3 ? b : 0);
    view_projection[c * 4 + 3] = ez[c];
  }
}

bool CameraView::sees(Vec3 centre, float radius) const {
  Vec3 d = centre - basis.origin;
  const float x = dot(d, basis.x), y = dot(d, basis.y), z = dot(d, basis.z);
  if (z < near_plane - radius || z > far_plane + radius) return false;
  // These scale the overshoot to a perpendicular distance from the side plane. With tan_x 1, x 5
  // and z 3 it is 2 * 0.707 = 1.41, so radius 1 is rejected and radius 2 passes.
  const float kx = 1 / std::sqrt(1 + tan_x * tan_x), ky = 1 / std::sqrt(1 + tan_y * tan_y);
  if ((std::fabs(x) - z * tan_x) * kx > radius) return false;
  if ((std::fabs(y) - z * tan_y) * ky > radius) return false;
  return true;
}

}  // namespace veldt::render
