#include "render/frame.h"

#include <algorithm>
#include <cmath>

namespace veldt::render {

float Terrain::height_at(float x, float z) const {
  if (columns < 2 || rows < 2 || heights.size() < static_cast<size_t>(columns) * rows) {
    return origin.y;
  }
  float fx = (x - origin.x) / spacing, fz = (z - origin.z) / spacing;
  if (fx < 0 || fz < 0 || fx > columns - 1 || fz > rows - 1) return origin.y;
  // The far edge uses the last cell: with 5 columns, fx = 4 gives ix = 3 and tx = 1, so ix + 1
  // stays inside the row.
  int ix = std::min(static_cast<int>(fx), columns - 2),
      iz = std::min(static_cast<int>(fz), rows - 2);
  float tx = fx - ix, tz = fz - iz;
  auto h = [&](int cx, int cz) { return heights[static_cast<size_t>(cz) * columns + cx]; };
  float near_row = h(ix, iz) + (h(ix + 1, iz) - h(ix, iz)) * tx;
  float far_row = h(ix, iz + 1) + (h(ix + 1, iz + 1) - h(ix, iz + 1)) * tx;
  return origin.y + near_row + (far_row - near_row) * tz;
}

std::optional<Model> shooter_under(Vec3 eye, Quat look, const Terrain& ground) {
  if (!ground.visible) return std::nullopt;
  // The man model's eyes stand this high over his feet and this far ahead of them.
  constexpr float kEyeHeight = 1.67f, kEyeAhead = 0.12f;
  const float feet = ground.height_at(eye.x, eye.z), height = eye.y - feet;
  if (height < 1.2f || height > 2.2f) return std::nullopt;
  // Where he faces: where the eye looks, or, looking straight down, where the top of the view is.
  auto level = [](Vec3 v) { return Vec3{v.x, 0, v.z}; };
  Vec3 forward = level(look * Vec3::forward());
  if (length(forward) < 1e-3f) forward = level(look * Vec3::up());
  forward = normalized(forward);
  Model man;
  man.name = "man";
  man.position = Vec3{eye.x, feet, eye.z} - forward * kEyeAhead;
  man.rotation = Quat::look_rotation(forward);
  man.scale = Vec3::one() * (height / kEyeHeight);
  man.pose.state = "aim";
  man.layer = ground.layer;
  man.shadow_only = true;
  return man;
}

}  // namespace veldt::render
