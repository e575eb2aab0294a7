/*
 * Compares the ray functions for single shapes with distances and normals worked out by hand. The
 * shapes sit at the origin of their own space, so a ray is just an origin, a unit direction and a
 * length. Each test fills a table whose rays are cast while it is built, and expect_cases then
 * checks the results. For the solids, a ray that starts inside counts as a miss.
 */
#include "engine/physics/world/ray_shapes.h"

#include <gtest/gtest.h>

namespace veldt::physics {
namespace {

struct Case {
  const char* what;
  std::optional<ShapeHit> hit;
  std::optional<ShapeHit> expected;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Ends the helper at the first mismatch, because the lines below read both values; past the
    // next line both are known to be set.
    ASSERT_EQ(c.hit.has_value(), c.expected.has_value()) << c.what;
    if (!c.hit) continue;
    EXPECT_NEAR(c.hit->distance, c.expected->distance, 1e-5) << c.what;
    EXPECT_NEAR(c.hit->normal.x, c.expected->normal.x, 1e-5) << c.what;
    EXPECT_NEAR(c.hit->normal.y, c.expected->normal.y, 1e-5) << c.what;
    EXPECT_NEAR(c.hit->normal.z, c.expected->normal.z, 1e-5) << c.what;
  }
}

const Vec3 kDown{0, -1, 0}, kUp{0, 1, 0}, kEast{1, 0, 0};

TEST(RayShapes, Box) {
  // Half extents: the box reaches y = 2, so a ray from y = 10 meets it at 8. The case of length 8
  // ends exactly there and still counts as a miss.
  Vec3 h{1, 2, 3};
  expect_cases({
      {"top face", ray_box({0, 10, 0}, kDown, 20, h), ShapeHit{8, {0, 1, 0}}},
      {"side face", ray_box({-5, 0, 0}, kEast, 20, h), ShapeHit{4, {-1, 0, 0}}},
      {"too short", ray_box({0, 10, 0}, kDown, 8, h), std::nullopt},
      {"passes beside", ray_box({1.01f, 10, 0}, kDown, 20, h), std::nullopt},
      {"points away", ray_box({0, 10, 0}, kUp, 20, h), std::nullopt},
      {"starts inside", ray_box({0, 0, 0}, kDown, 20, h), std::nullopt},
  });
}

// Off centre, the ray passes 1 above the middle of a sphere of radius 2, so it enters √(4 - 1) =
// √3 before the centre. The normal is that point divided by the radius.
TEST(RayShapes, Sphere) {
  expect_cases({
      {"from above", ray_sphere({0, 10, 0}, kDown, 20, 2), ShapeHit{8, {0, 1, 0}}},
      {"off centre", ray_sphere({-10, 1, 0}, kEast, 20, 2),
       ShapeHit{10 - std::sqrt(3.0f), {-std::sqrt(3.0f) / 2, 0.5f, 0}}},
      {"misses", ray_sphere({-10, 2.01f, 0}, kEast, 20, 2), std::nullopt},
      {"starts inside", ray_sphere({0, 1, 0}, kDown, 20, 2), std::nullopt},
  });
}

// At y = 2.5 the ray is 0.5 above the segment's end, so it meets the cap √(1 - 0.25) before the
// axis.
TEST(RayShapes, CapsuleSideAndCaps) {
  // Radius 1, segment from y = -2 to 2: the capsule spans y = -3 to 3.
  expect_cases({
      {"side", ray_capsule({-10, 1, 0}, kEast, 20, 1, 2), ShapeHit{9, {-1, 0, 0}}},
      {"top cap", ray_capsule({0, 10, 0}, kDown, 20, 1, 2), ShapeHit{7, {0, 1, 0}}},
      {"bottom cap from below", ray_capsule({0, -10, 0}, kUp, 20, 1, 2), ShapeHit{7, {0, -1, 0}}},
      {"cap rim, past the side's end", ray_capsule({-10, 2.5f, 0}, kEast, 20, 1, 2),
       ShapeHit{10 - std::sqrt(0.75f), {-std::sqrt(0.75f), 0.5f, 0}}},
      {"above the top", ray_capsule({-10, 3.01f, 0}, kEast, 20, 1, 2), std::nullopt},
      {"starts inside a cap", ray_capsule({0, 2.5f, 0}, kDown, 20, 1, 2), std::nullopt},
  });
}

// The last two arguments set the plane y = 1, hence 4 from y = 5 and 6 from y = -5. From below,
// the normal is turned round to face the ray.
TEST(RayShapes, PlaneIsHitFromEitherSideFacingTheRay) {
  expect_cases({
      {"from above", ray_plane({0, 5, 0}, kDown, 20, kUp, 1), ShapeHit{4, {0, 1, 0}}},
      {"from below", ray_plane({0, -5, 0}, kUp, 20, kUp, 1), ShapeHit{6, {0, -1, 0}}},
      {"too short", ray_plane({0, 5, 0}, kDown, 3, kUp, 1), std::nullopt},
      {"parallel", ray_plane({0, 5, 0}, kEast, 20, kUp, 1), std::nullopt},
  });
}

}  // namespace
}  // namespace veldt::physics
