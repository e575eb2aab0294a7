#pragma once
// Projection of an engine camera (looking along its +Z) for GL, and visibility of spheres.

#include <array>

#include "render/frame.h"
#include "render/models/geometry.h"

namespace veldt::render {

using Mat4 = std::array<float, 16>;  // column-major, as GL takes it

struct CameraView {
  Mat4 view_projection{};
  Affine basis;  // the camera's right, up, forward and position in the world
  float tan_x = 1, tan_y = 1;
  float near_plane = 0.1f, far_plane = 1000;

  CameraView(const Camera& camera, float aspect);
  // False when a sphere lies wholly outside the view volume.
  bool sees(Vec3 centre, float radius) const;
};

}  // namespace veldt::render
