/*
 * Reads a terrain's height between its grid points, and answers with the origin's height where
 * there is no cell to sample.
 */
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

}  // namespace veldt::render
