// The game's sine, cosine, arc sine and arc cosine must give the desktop C library's bits for
// every float: the page uses them in its place, and a replay recorded on one plays on the other only if they agree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/float_trig.h"

namespace veldt {
namespace {

uint32_t bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

#if defined(__GLIBC__) && defined(__x86_64__)
// Every 509th float of either sign, so each range (tiny, below pi/4, below 120, large) and
// the multiples of pi/2 near which the reduction cancels are crossed many times.
TEST(FloatTrig, GivesTheDesktopLibrarysBitsAcrossTheFloats) {
  int differ = 0;
  for (uint64_t u = 0; u < 0x80000000ull && differ < 5; u += 509) {
    for (uint32_t sign : {0u, 0x80000000u}) {
      const uint32_t v = uint32_t(u) | sign;
      float x;
      std::memcpy(&x, &v, sizeof x);
      if (!std::isfinite(x)) continue;
      if (bits(float_sin(x)) != bits(std::sin(x))) {
        ADD_FAILURE() << "sin " << std::hexfloat << x << ": " << float_sin(x) << ", the library "
                      << std::sin(x);
        ++differ;
      }
      if (bits(float_cos(x)) != bits(std::cos(x))) {
        ADD_FAILURE() << "cos " << std::hexfloat << x << ": " << float_cos(x) << ", the library "
                      << std::cos(x);
        ++differ;
      }
    }
  }
}

// Every 61st float of [-1, 1] (each branch: tiny, below 0.5, up to 0.975, up to 1), the ends
// and beyond them.
TEST(FloatTrig, ArcSineAndCosineGiveTheDesktopLibrarysBits) {
  int differ = 0;
  auto check = [&](float x) {
    if (bits(float_asin(x)) != bits(std::asin(x))) {
      ADD_FAILURE() << "asin " << std::hexfloat << x << ": " << float_asin(x)
                    << ", the library " << std::asin(x);
      ++differ;
    }
    if (bits(float_acos(x)) != bits(std::acos(x))) {
      ADD_FAILURE() << "acos " << std::hexfloat << x << ": " << float_acos(x)
                    << ", the library " << std::acos(x);
      ++differ;
    }
  };
  for (uint32_t u = 0; u <= 0x3f800000u && differ < 5; u += 61) {
    float x;
    std::memcpy(&x, &u, sizeof x);
    check(x);
    check(-x);
  }
  for (float x : {1.0f, -1.0f, 0.5f, -0.5f, 0.975f, -0.975f}) check(x);
  EXPECT_TRUE(std::isnan(float_asin(1.0001f)));
  EXPECT_TRUE(std::isnan(float_acos(-2.0f)));
}
#endif

// The inputs the scripts meet most, and those where a fault would hide: the aim's sway over
// game time, the reduction's cancellation near multiples of pi/2, the range edges.
TEST(FloatTrig, KnownValuesAndEdges) {
  EXPECT_EQ(bits(float_cos(0x1.155556p+1f)), bits(-0x1.1f5974p-1f));  // the page's cosf: ...76
  EXPECT_EQ(float_sin(0.0f), 0.0f);
  EXPECT_EQ(bits(float_sin(-0.0f)), bits(-0.0f));
  EXPECT_EQ(float_cos(0.0f), 1.0f);
  EXPECT_EQ(float_sin(1e-5f), 1e-5f);
  EXPECT_NEAR(float_sin(1.5707964f), 1.0f, 1e-7f);
  EXPECT_NEAR(float_cos(3.1415927f), -1.0f, 1e-7f);
  // Within a rounding of the exact value, in double, of the float given.
  for (float x : {17.27876f /* 11 pi / 2 */, 119.9f, 120.1f /* the large reduction */, -1e6f}) {
    EXPECT_NEAR(float_sin(x), std::sin(double(x)), 6e-8) << x;
    EXPECT_NEAR(float_cos(x), std::cos(double(x)), 6e-8) << x;
  }
  EXPECT_TRUE(std::isnan(float_sin(std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(float_cos(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace veldt
