#include <gtest/gtest.h>

#include "engine/physics/world/physics_world.h"

namespace veldt::physics {
namespace {

constexpr float kDt = 0.02f;

// A static trigger box around the origin, as a scene places a detection zone, and a lion that
// the scene walks into it along X.
struct TriggerScene : ::testing::Test {
  void SetUp() override {
    BodyDef zone;
    zone.shape = BoxShape{{2, 2, 2}};
    zone.trigger = true;
    zone.user = &zone_tag;
    trigger = world.add_body(zone);

    BodyDef ground;
    ground.shape = PlaneShape{Vec3::up(), -2};
    world.add_body(ground);
  }

  BodyId add_lion(BodyKind kind, Vec3 position) {
    BodyDef def;
    def.shape = BoxShape{{0.5f, 0.5f, 1}};
    def.kind = kind;
    def.pose.position = position;
    def.user = &lion_tag;
    def.rigid.use_gravity = false;
    return world.add_body(def);
  }

  // Steps once and answers the events as (enters, exits) counts for the lion.
  std::pair<int, int> step() {
    world.step(kDt);
    auto count = [&](const std::vector<TriggerPair>& pairs) {
      int n = 0;
      for (const TriggerPair& p : pairs) {
        EXPECT_EQ(p.trigger, trigger);
        EXPECT_EQ(p.trigger_user, &zone_tag);
        EXPECT_EQ(p.other_user, &lion_tag);
        ++n;
      }
      return n;
    };
    return {count(world.trigger_enters()), count(world.trigger_exits())};
  }

  int zone_tag = 0, lion_tag = 0;
  PhysicsWorld world;
  BodyId trigger;
};

TEST_F(TriggerScene, KinematicLionWalkingThroughEntersOnceAndExitsOnce) {
  BodyId lion = add_lion(BodyKind::Kinematic, {-6.2f, 0, 0});
  std::vector<std::pair<int, int>> events;
  for (int i = 0; i <= 24; ++i) {
    world.set_pose(lion, {{-6.2f + 0.5f * i, 0, 0}, {}});
    events.push_back(step());
  }
  // The lion's box overlaps the zone while its centre is within 2.5 of the origin: from
  // x = -2.2 (step 8) to x = 2.3 (step 17).
  for (int i = 0; i <= 24; ++i) {
    EXPECT_EQ(events[i].first, i == 8 ? 1 : 0) << "step " << i;
    EXPECT_EQ(events[i].second, i == 18 ? 1 : 0) << "step " << i;
  }
}

TEST_F(TriggerScene, DynamicBodyFallingInEnters) {
  BodyDef def;
  def.shape = SphereShape{0.5f};
  def.kind = BodyKind::Dynamic;
  def.pose.position = {0, 4, 0};
  def.user = &lion_tag;
  world.add_body(def);
  int enters = 0;
  for (int i = 0; i < 60; ++i) enters += step().first;
  EXPECT_EQ(enters, 1);
}

TEST_F(TriggerScene, BulletFastEnoughToCrossTheZoneInOneStepStillEntersAndExits) {
  // 790 units a second: 15.8 a step, from well before the zone to well past it.
  BodyDef def;
  def.shape = SphereShape{0.05f};
  def.kind = BodyKind::Dynamic;
  def.pose.position = {-8, 0, 0};
  def.user = &lion_tag;
  def.rigid.use_gravity = false;
  BodyId bullet = world.add_body(def);
  world.set_velocity(bullet, {790, 0, 0});
  EXPECT_EQ(step(), (std::pair<int, int>{1, 0}));
  EXPECT_EQ(step(), (std::pair<int, int>{0, 1}));
  // Its later steps miss the zone, and so does a fast body whose path passes beside it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), (std::pair<int, int>{0, 0}));
  world.set_pose(bullet, {{-8, 0, 5}, {}});
  world.set_velocity(bullet, {790, 0, 0});
  EXPECT_EQ(step(), (std::pair<int, int>{0, 0}));
}

TEST_F(TriggerScene, StaticColliderInsideATriggerNeverEnters) {
  // Neither moves by itself: no event, as in the engines the game was designed for.
  add_lion(BodyKind::Static, {0, 0, 0});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(step(), (std::pair<int, int>{0, 0}));
}

TEST_F(TriggerScene, SwitchedOffBodyLeavesSilentlyAndEntersAgainWhenSwitchedOn) {
  BodyId lion = add_lion(BodyKind::Kinematic, {0, 0, 0});
  EXPECT_EQ(step(), (std::pair<int, int>{1, 0}));
  world.set_enabled(lion, false);
  EXPECT_EQ(step(), (std::pair<int, int>{0, 0}));
  world.set_enabled(lion, true);
  EXPECT_EQ(step(), (std::pair<int, int>{1, 0}));
  // A resize keeps the pair: no new enter.
  world.set_shape(lion, BoxShape{{0.6f, 0.6f, 1.2f}});
  EXPECT_EQ(step(), (std::pair<int, int>{0, 0}));
  world.remove_body(lion);
  EXPECT_EQ(step(), (std::pair<int, int>{0, 0}));
}

TEST_F(TriggerScene, LayersThatDoNotCollideDoNotTrigger) {
  world.set_layers_collide(0, 8, false);
  BodyDef def;
  def.shape = BoxShape{};
  def.kind = BodyKind::Kinematic;
  def.layer = 8;
  def.user = &lion_tag;
  BodyId lion = world.add_body(def);
  EXPECT_EQ(step(), (std::pair<int, int>{0, 0}));
  world.set_layers_collide(0, 8, true);
  EXPECT_EQ(step(), (std::pair<int, int>{1, 0}));
  world.set_layer(lion, 9);
  EXPECT_EQ(step(), (std::pair<int, int>{0, 0}));
}

}  // namespace
}  // namespace veldt::physics
