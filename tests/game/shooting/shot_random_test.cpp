// The shooting scripts' draws are made by our own code so the page (another C++ library) draws
// as the desktop does; they must stay the draws the desktop's library made, or every recorded
// run and autoplay result would change.
#include <gtest/gtest.h>

#include <random>

#include "game/shooting/shot_random.h"

namespace veldt::game {
namespace {

#if defined(__GLIBCXX__)
TEST(ShotRandom, DrawsAsTheDesktopLibraryDid) {
  shot_random().restart_at(0);
  std::mt19937 library(ShotGenerator::kSeed);
  // The scripts' ranges, the empty edge and the widest one.
  const int ranges[][2] = {{-10, 10}, {0, 1},        {0, 3},     {-200, 200}, {100, 500},
                           {0, 2},    {-2147483647, 2147483647}, {0, 1000000007}};
  for (int i = 0; i < 40000; ++i) {
    const auto& r = ranges[i % std::size(ranges)];
    ASSERT_EQ(random_range(r[0], r[1]),
              std::uniform_int_distribution<int>(r[0], r[1] - 1)(library))
        << "draw " << i << " in [" << r[0] << ", " << r[1] << ")";
  }
  for (int i = 0; i < 4000; ++i) {
    std::normal_distribution<float> normal(0, 1);
    float v[4];
    for (float& c : v) c = normal(library);
    const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
    const Quat q = random_rotation();
    ASSERT_EQ(q.x, v[0] / l) << "rotation " << i;
    ASSERT_EQ(q.y, v[1] / l);
    ASSERT_EQ(q.z, v[2] / l);
    ASSERT_EQ(q.w, v[3] / l);
  }
  // Both took as many numbers from the generator.
  EXPECT_EQ(shot_random()(), library());
}
#endif

TEST(ShotRandom, AnEmptyRangeGivesItsStartWithoutADraw) {
  shot_random().restart_at(5);
  EXPECT_EQ(random_range(3, 3), 3);
  EXPECT_EQ(random_range(4, 2), 4);
  EXPECT_EQ(shot_random().draws(), 5u);
}

}  // namespace
}  // namespace veldt::game
