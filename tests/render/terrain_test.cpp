#include <gtest/gtest.h>

#include "render/frame.h"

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
  t.heights = {1, 2};
  EXPECT_FLOAT_EQ(t.height_at(1, 1), 3);
}

}  // namespace
}  // namespace veldt::render
