/*
 * Checks the ground in two ways, without drawing: the height looked up at a point, and the
 * triangle mesh built from the same grid. Heights are stored row by row and count from the
 * origin's y, which is also the answer wherever the grid has none to give.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "render/frame.h"
#include "render/world_geometry.h"

namespace veldt::render {
namespace {

TEST(Terrain, HeightIsBilinearInsideAndTheOriginsOutside) {
  Terrain t;
  t.origin = {10, 1, 20};
  t.spacing = 2;
  t.columns = 2;
  t.rows = 2;
  t.heights = {0, 2, 4, 6};  // rows along +Z
  struct Case {
    float x, z, expected;
  };
  // At (11, 21), the middle of the cell, the four heights average 3, and the origin's 1 makes 4.
  // The far corner (12, 22) still counts as inside.
  const Case cases[] = {{10, 20, 1}, {12, 20, 3}, {10, 22, 5}, {12, 22, 7},
                        {11, 21, 4}, {9, 21, 1},  {11, 30, 1}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(t.height_at(c.x, c.z), c.expected) << c.x << "," << c.z;
}

TEST(Terrain, TooFewHeightsGiveTheOriginsHeight) {
  Terrain t;
  t.origin = {0, 3, 0};
  t.columns = 4;
  t.rows = 4;
  // A grid of 4 by 4 needs 16 heights; with 2 the lookup must fall back instead of reading past
  // the end.
  t.heights = {1, 2};
  EXPECT_FLOAT_EQ(t.height_at(1, 1), 3);
}

// Triangles that meet at a point of the grid agree there on colour and normal, so the ground
// shades without hard edges along the grid's lines.
TEST(Terrain, TrianglesMeetingAtAPointShadeAlikeThere) {
  Terrain t;
  t.visible = true;
  t.spacing = 4;
  t.columns = 6;
  t.rows = 5;
  // A cycle of 7 over 6 columns shifts the pattern from row to row, so slopes differ between
  // neighbouring cells.
  for (int i = 0; i < t.columns * t.rows; ++i) t.heights.push_back(float(i % 7) * 0.8f);
  std::vector<Vertex> mesh;
  build_terrain(t, mesh);
  // 6 by 5 points enclose 5 by 4 cells, each of two triangles with vertices of their own: 120 in
  // all.
  ASSERT_EQ(mesh.size(), size_t(5 * 4 * 6));
  std::map<std::tuple<float, float, float>, std::pair<std::uint32_t, std::uint32_t>> seen;
  for (const Vertex& v : mesh) {
    auto key = std::make_tuple(v.position.x, v.position.y, v.position.z);
    // The first vertex at a point is stored; later ones there are compared with it.
    auto [it, fresh] = seen.emplace(key, std::make_pair(v.rgba, v.normal));
    if (fresh) continue;
    EXPECT_EQ(it->second.first, v.rgba) << v.position.x << "," << v.position.z;
    EXPECT_EQ(it->second.second, v.normal) << v.position.x << "," << v.position.z;
  }
  // The keys are exact floats, so vertices that missed each other by a rounding error would go
  // uncompared. Finding just 30 points among 120 vertices rules that out.
  EXPECT_EQ(seen.size(), size_t(6 * 5));
}

}  // namespace
}  // namespace veldt::render
