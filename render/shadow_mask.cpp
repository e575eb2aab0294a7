#include "render/shadow_mask.h"

#include <algorithm>
#include <cmath>

namespace veldt::render {

void ShadowMask::cover(Vec2 low, Vec2 high, const std::vector<Vertex>& shadows) {
  columns_ = std::clamp(static_cast<int>(std::ceil((high.x - low.x) / kCell)) + 1, 1, kMaxSide);
  rows_ = std::clamp(static_cast<int>(std::ceil((high.y - low.y) / kCell)) + 1, 1, kMaxSide);
  origin_ = low;
  cells_.assign(static_cast<size_t>(columns_) * rows_, 0);
  for (size_t i = 0; i + 2 < shadows.size(); i += 3) {
    // Corners in cell units, so cell (c, r) has its middle at (c, r).
    Vec2 p[3];
    for (int k = 0; k < 3; ++k) {
      const Vec3 w = shadows[i + k].position;
      p[k] = {(w.x - origin_.x) / kCell, (w.z - origin_.y) / kCell};
    }
    // The cells whose middles the triangle's bounds hold: most hold none or one, and the
    // shadows of far animals none of the area's.
    const int c0 = std::max(0, static_cast<int>(std::ceil(std::min({p[0].x, p[1].x, p[2].x}))));
    const int c1 =
        std::min(columns_ - 1, static_cast<int>(std::floor(std::max({p[0].x, p[1].x, p[2].x}))));
    const int r0 = std::max(0, static_cast<int>(std::ceil(std::min({p[0].y, p[1].y, p[2].y}))));
    const int r1 =
        std::min(rows_ - 1, static_cast<int>(std::floor(std::max({p[0].y, p[1].y, p[2].y}))));
    if (c0 > c1 || r0 > r1) continue;
    // Flattened faces come wound either way: the edges' sides are taken from the winding.
    const float area =
        (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (std::abs(area) < 1e-6f) continue;
    const float side = area > 0 ? 1.0f : -1.0f;
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k) {
          const Vec2 a = p[k], b = p[(k + 1) % 3];
          inside = side * ((b.x - a.x) * (r - a.y) - (b.y - a.y) * (c - a.x)) >= 0;
        }
        if (inside) cells_[static_cast<size_t>(r) * columns_ + c] = 1;
      }
    }
  }
}

float ShadowMask::at(float x, float z) const {
  if (cells_.empty()) return 0;
  const float fx = (x - origin_.x) / kCell, fz = (z - origin_.y) / kCell;
  const int c = static_cast<int>(std::floor(fx)), r = static_cast<int>(std::floor(fz));
  const float tx = fx - c, tz = fz - r;
  auto cell = [&](int cc, int rr) -> float {
    if (cc < 0 || rr < 0 || cc >= columns_ || rr >= rows_) return 0;
    return cells_[static_cast<size_t>(rr) * columns_ + cc];
  };
  const float near_row = cell(c, r) + (cell(c + 1, r) - cell(c, r)) * tx;
  const float far_row = cell(c, r + 1) + (cell(c + 1, r + 1) - cell(c, r + 1)) * tx;
  return near_row + (far_row - near_row) * tz;
}

}  // namespace veldt::render
