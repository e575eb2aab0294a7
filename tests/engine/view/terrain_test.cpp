#include <gtest/gtest.h>

#include <cmath>

#include "engine/view/terrain.h"

namespace veldt {
namespace {

// The play area's plane collider is what feet and shots meet: whatever relief a place has
// (kopjes, a river bed, any seed), the drawn ground inside the flat radius is that plane.
TEST(Terrain, EveryPlaceIsFlatInsideItsFlatRadiusAndHasReliefOutside) {
  struct Case {
    int seed, kopjes;
    bool river;
    float flat_radius;
  };
  const Case cases[] = {{1, 0, false, 70}, {11, 2, true, 70}, {37, 3, true, 120}, {97, 3, false, 290}};
  for (const Case& c : cases) {
    Terrain t;
    t.seed = c.seed;
    t.kopjes = c.kopjes;
    t.river = c.river;
    t.flat_radius = c.flat_radius;
    t.relief = 10;
    float outside_lo = 0, outside_hi = 0;
    for (float x = -t.size / 2; x <= t.size / 2; x += 3) {
      for (float z = -t.size / 2; z <= t.size / 2; z += 3) {
        float h = t.height_at(x, z);
        if (std::hypot(x, z) <= c.flat_radius) {
          ASSERT_EQ(h, 0) << "seed " << c.seed << " at " << x << "," << z;
        } else {
          outside_lo = std::min(outside_lo, h);
          outside_hi = std::max(outside_hi, h);
        }
      }
    }
    EXPECT_GT(outside_hi, c.kopjes > 0 && c.flat_radius < 200 ? 12.0f : 2.0f) << "seed " << c.seed;
    if (c.river && c.flat_radius < 200) EXPECT_LT(outside_lo, -1.0f) << "seed " << c.seed;
  }
}

}  // namespace
}  // namespace veldt
