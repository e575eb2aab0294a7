/*
 * Checks the motion of single bodies in a PhysicsWorld against numbers worked out by hand. Each
 * test adds bodies from a BodyDef, calls step with a chosen length and reads back pose and
 * velocity through the BodyId. One call must be one full step of just that length, and most
 * expected values build on this. Tests of drag and torque switch gravity off so that it does not
 * mix into the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/world/physics_world.h"

namespace veldt::physics {
namespace {

// Mass is left at its default, which the force test below counts on being 1.
BodyDef dynamic_sphere(Vec3 position) {
  BodyDef def;
  def.shape = SphereShape{0.5f};
  def.kind = BodyKind::Dynamic;
  def.pose.position = position;
  return def;
}

TEST(RigidBody, FallsUnderGravityOneFullStepPerCall) {
  PhysicsWorld world;
  BodyId ball = world.add_body(dynamic_sphere({0, 100, 0}));
  // 0.02 s is not a multiple of Bullet's default 1/60 s: every call must still be one step.
  for (int i = 0; i < 50; ++i) world.step(0.02f);
  // 50 × 0.02 s is 1 s, so the speed equals g. The drop is 9.81 × 0.0004 × 1275, about 5.003; the
  // continuous g t² / 2 would give 4.905, which the tolerance tells apart.
  EXPECT_NEAR(world.velocity(ball).y, -9.81f, 1e-3);
  // Semi-implicit Euler: the distance is g dt² n(n+1)/2.
  EXPECT_NEAR(world.pose(ball).position.y, 100 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3);
}

TEST(RigidBody, ShortStepsOfTheSlowMotionCameraLoseNoTime) {
  PhysicsWorld world({.gravity = {}});
  BodyDef def = dynamic_sphere({});
  def.rigid.velocity = {1, 0, 0};
  BodyId ball = world.add_body(def);
  // 1 s at 1 unit/s. Had steps been saved up until a fixed 1/60 s was full, the position could lag
  // by up to 0.017, far beyond the tolerance.
  for (int i = 0; i < 1000; ++i) world.step(0.001f);
  EXPECT_NEAR(world.pose(ball).position.x, 1, 1e-4);
}

TEST(RigidBody, DragActsAsOneMinusDragTimesDtPerStep) {
  struct Case {
    float drag, dt;
  };
  for (Case c : {Case{2, 0.02f}, Case{0.5f, 0.02f}, Case{2, 0.005f}, Case{10, 0.05f}}) {
    PhysicsWorld world({.gravity = {}});
    BodyDef def = dynamic_sphere({});
    def.rigid.drag = c.drag;
    def.rigid.velocity = {10, 0, 0};
    BodyId ball = world.add_body(def);
    for (int n = 1; n <= 20; ++n) {
      world.step(c.dt);
      // With drag 2 and dt 0.02 the factor is 0.96, so 10 becomes 9.6 and then 9.216. An
      // exponential decay would give 9.608 after the first step, outside the tolerance of 0.001.
      // Drag 10 at 0.05 halves the speed at each step.
      float expected = 10 * std::pow(1 - c.drag * c.dt, float(n));
      ASSERT_NEAR(world.velocity(ball).x, expected, 1e-4f * 10)
          << c.drag << " " << c.dt << " " << n;
    }
  }
}

TEST(RigidBody, FrozenRotationIgnoresTorque) {
  PhysicsWorld world({.gravity = {}});
  BodyDef def = dynamic_sphere({});
  def.rigid.freeze_rotation = true;
  BodyId frozen = world.add_body(def);
  BodyId free = world.add_body(dynamic_sphere({5, 0, 0}));
  for (int i = 0; i < 10; ++i) {
    world.add_torque(frozen, {0, 10, 0});
    world.add_torque(free, {0, 10, 0});
    world.step(0.02f);
  }
  // Compared exactly: a frozen body must not turn even by a rounding error.
  EXPECT_EQ(world.angular_velocity(frozen), Vec3{});
  EXPECT_EQ(world.pose(frozen).rotation, Quat::identity());
  EXPECT_GT(world.angular_velocity(free).y, 1);
}

TEST(RigidBody, ForceActsForOneStepAndWakesASleepingBody) {
  PhysicsWorld world;
  BodyDef ground;
  ground.shape = PlaneShape{};
  world.add_body(ground);
  BodyId ball = world.add_body(dynamic_sphere({0, 0.5f, 0}));
  for (int i = 0; i < 200; ++i) world.step(0.02f);  // rests long enough to fall asleep

  world.add_force(ball, {50, 0, 0});  // mass 1: 50 × 0.02 = 1 unit/s
  world.step(0.02f);
  EXPECT_NEAR(world.velocity(ball).x, 1, 0.05);
  world.step(0.02f);
  // Only an upper bound, since contact with the ground may slow the ball; a second push would
  // bring it near 2.
  EXPECT_LT(world.velocity(ball).x, 1.001f);  // not pushed again
}

TEST(RigidBody, StaticColliderBecomesDynamicAndFallsWithoutGravityFlag) {
  PhysicsWorld world;
  BodyDef def;
  def.shape = BoxShape{};
  def.pose.position = {0, 10, 0};
  BodyId box = world.add_body(def);
  world.step(0.02f);
  // No kind was set, and the default one must not move at all under gravity.
  EXPECT_EQ(world.pose(box).position.y, 10);

  world.set_kind(box, BodyKind::Dynamic);
  for (int i = 0; i < 10; ++i) world.step(0.02f);
  // Ten steps drop it by 9.81 × 0.0004 × 55, about 0.216, to roughly 9.78.
  EXPECT_LT(world.pose(box).position.y, 9.9f);

  world.set_use_gravity(box, false);
  // Turning gravity off does not take away the speed gained so far; without this the box would
  // drift on and the exact check would fail.
  world.set_velocity(box, {});
  float y = world.pose(box).position.y;
  for (int i = 0; i < 10; ++i) world.step(0.02f);
  EXPECT_EQ(world.pose(box).position.y, y);
}

TEST(RigidBody, KinematicVelocityIsDerivedFromItsMotion) {
  PhysicsWorld world;
  BodyDef def;
  def.kind = BodyKind::Kinematic;
  BodyId lion = world.add_body(def);
  // Gives the body a step at its first pose, so the next one sees a move of 0.1 in 0.02 s, which
  // is 5 units/s.
  world.step(0.02f);
  world.set_pose(lion, {{0.1f, 0, 0}, {}});
  world.step(0.02f);
  EXPECT_NEAR(world.velocity(lion).x, 5, 1e-3);
}

TEST(RigidBody, SameInputsGiveBitIdenticalRuns) {
  // Each run builds its own world and adds the bodies in the same order, so nothing carries over.
  // The tilted boxes fall onto the ground for 2.4 s, which brings contacts into the comparison as
  // well as free flight.
  auto run = [] {
    PhysicsWorld world;
    BodyDef ground;
    ground.shape = PlaneShape{};
    world.add_body(ground);
    std::vector<BodyId> boxes;
    for (int i = 0; i < 10; ++i) {
      BodyDef def;
      def.kind = BodyKind::Dynamic;
      def.pose = {{0.3f * i, 1.0f + 1.1f * i, 0.1f * i}, Quat::angle_axis(7.0f * i, {1, 1, 0})};
      boxes.push_back(world.add_body(def));
    }
    for (int i = 0; i < 120; ++i) world.step(0.02f);
    std::vector<Pose> poses;
    for (BodyId id : boxes) poses.push_back(world.pose(id));
    return poses;
  };
  std::vector<Pose> a = run(), b = run();
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].rotation, b[i].rotation);
  }
}

}  // namespace
}  // namespace veldt::physics
