#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace veldt {
namespace {

// A stalled frame (a tab in the background, a breakpoint) must not jump any clock further
// than max_delta: a real-time wait would end early, a host toast vanish unseen.
TEST(Clocks, ALongFrameCountsAsMaxDeltaOnEveryClock) {
  World world;
  world.time().max_delta = 0.25f;
  world.tick(5.0);
  EXPECT_FLOAT_EQ(world.time().real(), 0.25f);
  EXPECT_FLOAT_EQ(world.time().game(), 0.25f);
  EXPECT_FLOAT_EQ(world.time().unscaled_delta, 0.25f);
  EXPECT_FLOAT_EQ(world.time().delta, 0.25f);
  world.tick(-1.0);  // a clock that went backwards is no frame time
  EXPECT_FLOAT_EQ(world.time().real(), 0.25f);
  world.time().time_scale = 0.5f;
  world.tick(0.1);
  EXPECT_FLOAT_EQ(world.time().real(), 0.35f);
  EXPECT_FLOAT_EQ(world.time().game(), 0.3f);
}

}  // namespace
}  // namespace veldt
