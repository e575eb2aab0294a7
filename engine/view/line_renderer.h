#pragma once
// A polyline in world space, drawn as a thin line (the bullet's debugging rays).

#include <vector>

#include "engine/core/component.h"

namespace veldt {

class LineRenderer : public Component {
  VELDT_COMPONENT(LineRenderer)
 public:
  std::vector<Vec3> points;
  float width = 0.05f;
  Vec3 colour{1, 0, 0};
  float alpha = 1;

  static void describe(Describe<LineRenderer>& d);

  Color rgba() const { return {colour.x, colour.y, colour.z, alpha}; }
  // Grows or shrinks the list (new points at the origin), and sets one point.
  void set_point_count(int count) { points.resize(count < 0 ? 0 : size_t(count)); }
  void set_point(int index, Vec3 p) {
    if (index >= 0 && size_t(index) < points.size()) points[size_t(index)] = p;
  }
};

}  // namespace veldt
