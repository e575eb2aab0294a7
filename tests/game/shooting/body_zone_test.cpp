// Where a shot struck an animal, from the hit point against its collider box.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider_shapes.h"
#include "game/shooting/body_zone.h"

namespace veldt::game {
namespace {

TEST(BodyZone, FractionsOfTheBoxNameThePartStruck) {
  struct Case {
    Vec3 fraction;  // across, up, tail to nose
    bool upright;
    BodyZone zone;
  };
  const Case cases[] = {
      {{0.5f, 0.8f, 0.95f}, false, BodyZone::head},         // high on the nose face
      {{0.5f, 0.5f, 1.0f}, false, BodyZone::heart_lungs},   // the breast, head on
      {{0.0f, 0.6f, 0.65f}, false, BodyZone::heart_lungs},  // the flank behind the forelegs
      {{0.0f, 0.6f, 0.3f}, false, BodyZone::body},          // the belly and haunch
      {{1.0f, 0.9f, 0.6f}, false, BodyZone::body},          // the top of the back
      {{0.5f, 0.2f, 0.9f}, false, BodyZone::leg},           // a foreleg, head on
      {{0.5f, 0.95f, 0.5f}, true, BodyZone::head},
      {{0.5f, 0.7f, 0.0f}, true, BodyZone::heart_lungs},
      {{0.5f, 0.55f, 0.5f}, true, BodyZone::body},
      {{0.5f, 0.2f, 0.5f}, true, BodyZone::leg},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zone_in_box(c.fraction, c.upright), c.zone)
        << c.fraction.x << " " << c.fraction.y << " " << c.fraction.z;
}

TEST(BodyZone, AWorldPointIsMeasuredInTheAnimalsOwnFrame) {
  World world;
  SceneObject* lion = world.create_object("Lion");
  auto* box = lion->add_component<BoxCollider>();
  box->size = {1.2f, 1.4f, 2.4f};
  box->center = {0, 0.7f, 0};
  lion->set_position({10, 0, 50});
  lion->set_rotation(Quat::euler({0, 90, 0}));  // facing +X
  EXPECT_EQ(body_zone(*lion, {11.2f, 1.2f, 50}), BodyZone::head);  // the nose end, high
  EXPECT_EQ(body_zone(*lion, {8.8f, 1.0f, 50}), BodyZone::body);   // the tail end
  EXPECT_EQ(body_zone(*lion, {10.5f, 0.2f, 49.4f}), BodyZone::leg);
  SceneObject* rock = world.create_object("Rock");
  EXPECT_EQ(body_zone(*rock, {0, 0, 0}), BodyZone::body);  // nothing to measure against
}

}  // namespace
}  // namespace veldt::game
