#pragma once
// Where the flattened shadows lie on the ground, on a grid of cells over an area, so that the
// grass tufts standing in them darken with the ground under them (High without a shadow map).
// Plain geometry, no GL.

#include <cstdint>
#include <vector>

#include "render/models/geometry.h"

namespace veldt::render {

class ShadowMask {
 public:
  // Marks the cells from `low` to `high` (x and z) whose middle a triangle of `shadows`
  // covers, seen from above: flattened shadows, as project_shadow lays them.
  void cover(Vec2 low, Vec2 high, const std::vector<Vertex>& shadows);
  // 0 in the sun to 1 in shadow at a ground point, blended between the nearest cells; 0 off
  // the covered area.
  float at(float x, float z) const;

 private:
  static constexpr float kCell = 0.25f;  // metres: a tuft's width is about two
  static constexpr int kMaxSide = 512;   // cells along a side, at most
  Vec2 origin_;                          // the first cell's middle
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint8_t> cells_;
};

}  // namespace veldt::render
