#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/world/physics_world.h"

namespace veldt::physics {
namespace {

// 50 steps make one second; the displacements and step counts below are chosen for this length.
constexpr float kDt = 0.02f;

// A capsule 2 units tall dropped from 3 units above a ground plane.
struct CharacterScene : ::testing::Test {
  void SetUp() override {
    BodyDef ground;
    ground.shape = PlaneShape{};
    world.add_body(ground);
    BodyDef def;
    def.kind = BodyKind::Character;
    // The height of 2 includes the round ends: centred at y = 1, the capsule reaches from 0 to 2
    // above the body's position.
    def.shape = CapsuleShape{0.5f, 2, {0, 1, 0}};  // the object's origin at the feet
    def.pose.position = {0, 3, 0};
    def.character.jump_speed = 5;
    player = world.add_body(def);
  }

  void run(int steps) {
    for (int i = 0; i < steps; ++i) world.step(kDt);
  }

  PhysicsWorld world;
  BodyId player;
};

TEST_F(CharacterScene, FallsAndLandsStandingOnTheGround) {
  EXPECT_FALSE(world.is_grounded(player));
  EXPECT_FALSE(world.jump_character(player));  // no jump from mid-air before the first step
  run(1);
  EXPECT_FALSE(world.is_grounded(player));
  // 2 s, while a free fall from 3 units takes about 0.8 s.
  run(100);
  EXPECT_TRUE(world.is_grounded(player));
  Pose pose = world.pose(player);
  EXPECT_NEAR(pose.position.y, 0, 0.1);
  // Upright: a ray down through the capsule's middle meets it at its top cap.
  Ray down;
  down.origin = {0, 5, 0};
  down.direction = {0, -1, 0};
  std::optional<RayHit> hit = world.raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, player);
  EXPECT_NEAR(hit->point.y, pose.position.y + 2, 0.01);
}

TEST_F(CharacterScene, JumpsOnlyFromTheGround) {
  run(100);
  ASSERT_TRUE(world.jump_character(player));
  run(1);
  EXPECT_FALSE(world.is_grounded(player));
  // One step of gravity has already acted: 5 - 9.81 × 0.02 is about 4.8.
  EXPECT_GT(world.velocity(player).y, 4);
  EXPECT_FALSE(world.jump_character(player));  // no second jump in the air
  float peak = 0;
  // The flight lasts 2 × 5 / 9.81, about 1 s or 51 steps, so the character is down again well
  // before the loop ends. The peak works out as 25 / 19.62, about 1.27.
  for (int i = 0; i < 100; ++i) {
    run(1);
    peak = std::max(peak, world.pose(player).position.y);
  }
  EXPECT_NEAR(peak, 5 * 5 / (2 * 9.81f), 0.15);  // v² / 2g
  EXPECT_TRUE(world.is_grounded(player));
}

TEST_F(CharacterScene, WalksByItsDisplacementPerStepAndIsStoppedByWalls) {
  run(100);
  // Called once for many steps: the displacement is applied again in each, so 10 steps cover 1
  // unit.
  world.move_character(player, {0.1f, 0, 0});  // 5 units/s at 50 steps/s
  run(10);
  EXPECT_NEAR(world.pose(player).position.x, 1, 0.01);
  EXPECT_NEAR(world.velocity(player).x, 5, 0.01);
  EXPECT_TRUE(world.is_grounded(player));

  BodyDef wall;
  wall.shape = BoxShape{{0.5f, 3, 5}};
  wall.pose.position = {3, 3, 0};
  world.add_body(wall);
  run(50);
  // The wall's near face is at 3 - 0.5 = 2.5 and the capsule's radius is 0.5, so it should stop
  // near x = 2; 0.05 is allowed for contact. Unhindered, 50 more steps would take it to 6.
  EXPECT_LT(world.pose(player).position.x, 2.5f - 0.45f);
}

TEST_F(CharacterScene, EntersAStaticTrigger) {
  BodyDef zone;
  zone.shape = BoxShape{{1, 1, 1}};
  zone.pose.position = {3, 1, 0};
  zone.trigger = true;
  BodyId trigger = world.add_body(zone);
  // Lands at x = 0, outside the zone, which spans x from 2 to 4.
  run(100);
  world.move_character(player, {0.1f, 0, 0});
  int enters = 0;
  for (int i = 0; i < 60; ++i) {
    run(1);
    // Read after every single step, as the list holds the enters of the latest step. The total of
    // 1 also shows that the steps spent inside report nothing new.
    for (const TriggerPair& p : world.trigger_enters()) {
      EXPECT_EQ(p.trigger, trigger);
      EXPECT_EQ(p.other, player);
      ++enters;
    }
  }
  EXPECT_EQ(enters, 1);
  EXPECT_GT(world.pose(player).position.x, 5);  // a trigger does not block
}

// A character at rest skips its steps, also among kinematic bodies that stand still or keep out
// of its reach; each change around it must still reach it.
TEST(CharacterAtRest, StillAnswersToWhatChangesAroundIt) {
  enum class Change { lower_floor, remove_floor, sweep_block, press_then_push, raise_floor };
  struct Case {
    const char* what;
    Change change;
    float feet_y;  // where it ends
    bool pushed;   // off its place along -x
  };
  const Case cases[] = {
      {"the floor under it is lowered", Change::lower_floor, 0.5f, false},
      {"the floor under it is taken away", Change::remove_floor, 0, false},
      {"a kinematic block walks in from out of reach and through it", Change::sweep_block, 1,
       true},
      {"a kinematic block stands pressed against it, then walks on", Change::press_then_push, 1,
       true},
      {"the kinematic floor it stands on rises a little", Change::raise_floor, 1.15f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsWorld world;
    BodyDef ground;
    ground.shape = PlaneShape{};
    world.add_body(ground);
    BodyDef floor;
    floor.shape = BoxShape{{4, 0.5f, 4}};
    floor.pose.position = {0, 0.5f, 0};  // its top at 1
    if (c.change == Change::raise_floor) floor.kind = BodyKind::Kinematic;
    BodyId slab = world.add_body(floor);
    BodyDef def;
    def.kind = BodyKind::Character;
    def.shape = CapsuleShape{0.5f, 2, {0, 1, 0}};
    def.pose.position = {0, 1.5f, 0};
    BodyId character = world.add_body(def);
    for (int i = 0; i < 100; ++i) world.step(kDt);
    ASSERT_TRUE(world.is_grounded(character));
    ASSERT_NEAR(world.pose(character).position.y, 1, 0.1);

    std::optional<BodyId> block;
    if (c.change == Change::lower_floor) world.set_pose(slab, {{0, 0, 0}, {}});
    if (c.change == Change::remove_floor) world.set_enabled(slab, false);
    if (c.change == Change::sweep_block || c.change == Change::press_then_push) {
      BodyDef mover;
      mover.kind = BodyKind::Kinematic;
      mover.shape = BoxShape{{0.5f, 1, 0.5f}};
      mover.pose.position = {1.2f, 2, 0};  // 0.2 clear of the capsule
      block = world.add_body(mover);
    }
    for (int i = 0; i < 100; ++i) {
      // Pressed: 0.05 inside the capsule from step 6 to step 50, then on through it.
      const int walked = c.change == Change::press_then_push && i < 50 ? std::min(i, 5) : i;
      if (block) world.set_pose(*block, {{1.2f - float(std::min(walked, 40)) * 0.05f, 2, 0}, {}});
      if (c.change == Change::raise_floor && i == 50) world.set_pose(slab, {{0, 0.65f, 0}, {}});
      world.step(kDt);
      if (c.change == Change::press_then_push && i == 49)
        EXPECT_NEAR(world.pose(character).position.x, 0, 1e-4);  // a press that cannot move it
    }
    EXPECT_NEAR(world.pose(character).position.y, c.feet_y, 0.1);
    if (c.pushed) EXPECT_LT(world.pose(character).position.x, -0.2f);
    else EXPECT_NEAR(world.pose(character).position.x, 0, 1e-4);
  }
}

// The world leaves out its own contacts of a character with solid bodies that stay put; those
// it still needs are kept: a moving trigger's enter, and a falling body stopped by the character.
TEST(CharacterAtRest, StillMeetsMovingTriggersAndFallingBodies) {
  PhysicsWorld world;
  BodyDef ground;
  ground.shape = PlaneShape{};
  world.add_body(ground);
  BodyDef def;
  def.kind = BodyKind::Character;
  def.shape = CapsuleShape{0.5f, 2, {0, 1, 0}};
  def.pose.position = {0, 0.5f, 0};
  BodyId character = world.add_body(def);
  for (int i = 0; i < 100; ++i) world.step(kDt);
  ASSERT_TRUE(world.is_grounded(character));

  BodyDef zone;
  zone.kind = BodyKind::Kinematic;
  zone.trigger = true;
  zone.shape = BoxShape{{0.5f, 1, 0.5f}};
  zone.pose.position = {3, 1.5f, 0};  // clear of the ground
  BodyId trigger = world.add_body(zone);
  BodyDef box;
  box.kind = BodyKind::Dynamic;
  box.shape = BoxShape{{0.2f, 0.2f, 0.2f}};
  box.pose.position = {0, 4, 0};  // above the capsule's top at 2
  BodyId falling = world.add_body(box);
  int enters = 0;
  float lowest = 4;
  for (int i = 0; i < 60; ++i) {
    world.set_pose(trigger, {{3 - float(std::min(i, 22)) * 0.1f, 1.5f, 0}, {}});  // 0.2 into it
    world.step(kDt);
    for (const TriggerPair& p : world.trigger_enters())
      enters += p.trigger == trigger && p.other == character;
    const Vec3 at = world.pose(falling).position;
    if (std::abs(at.x) < 0.3f && std::abs(at.z) < 0.3f) lowest = std::min(lowest, at.y);
  }
  EXPECT_EQ(enters, 1);
  EXPECT_GT(lowest, 2);  // not through the character's head while it stays above it
}

}  // namespace
}  // namespace veldt::physics
