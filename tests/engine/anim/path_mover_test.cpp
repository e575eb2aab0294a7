/*
 * Checks that a mover carries its object along a list of points at constant speed, and what it
 * does at the end, when switched off and when time is frozen. Each test gets its mover from
 * make_mover, runs frames of 1/64 s and compares the position with the distance that speed and
 * time allow.
 */
#include "engine/anim/path_mover.h"

#include "tests/engine/anim/anim_fixture.h"

namespace veldt::testing {
namespace {

class PathMoverTest : public AnimTest {
 protected:
  // The fields are filled in while the object is inactive, so the mover has its whole path when it
  // is enabled. The object is never placed, so paths begin at the origin.
  PathMover* make_mover(std::vector<Vec3> points, float speed, const char* loop = "once") {
    SceneObject* o = world.create_object("lion");
    o->set_active(false);
    auto* m = o->add_component<PathMover>();
    m->points = std::move(points);
    m->speed = speed;
    m->loop = loop;
    o->set_active(true);
    return m;
  }
};

TEST_F(PathMoverTest, ReachesTheEndExactlyAndStops) {
  PathMover* m = make_mover({{0, 0, 4}, {3, 0, 4}}, 3.5f);
  int completed = 0;
  m->onComplete.add_listener([&] { ++completed; });
  run(64);  // 3.5 units of 7
  EXPECT_TRUE(m->moving);
  EXPECT_EQ(m->target_index, 0);
  EXPECT_NEAR(m->object().position().z, 3.5f, 1e-5);
  // 130 frames at 3.5 units a second would cover about 7.11 units of a 7 unit path, so the last
  // step has to stop on the point and not beyond it.
  run(66);  // the other 3.5, and a little more
  EXPECT_EQ(m->object().position(), (Vec3{3, 0, 4}));
  EXPECT_FALSE(m->moving);
  EXPECT_EQ(completed, 1);
  run(64);
  EXPECT_EQ(m->object().position(), (Vec3{3, 0, 4}));
  EXPECT_EQ(completed, 1);
  // Faces the way it went: along +X on the last leg.
  EXPECT_NEAR(m->object().forward().x, 1, 1e-5);
}

TEST_F(PathMoverTest, SwitchedOffItHoldsAndSwitchedOnItGoesOn) {
  PathMover* m = make_mover({{0, 0, 10}}, 2);
  run(32);
  m->set_enabled(false);
  EXPECT_FALSE(m->moving);
  Vec3 held = m->object().position();
  EXPECT_NEAR(held.z, 1, 1e-5);
  // A second switched off must not be caught up later: the mover goes from z = 1 to 2 in the 32
  // frames after it is enabled again.
  run(64);
  EXPECT_EQ(m->object().position(), held);
  m->set_enabled(true);
  EXPECT_TRUE(m->moving);
  run(32);
  EXPECT_NEAR(m->object().position().z, 2, 1e-5);
}

TEST_F(PathMoverTest, LoopModes) {
  struct Case {
    const char* loop;
    Vec3 after_five_seconds;
    bool moving;
  };
  // From the first point, 1 unit/s: (2,0,0) at 2 s, (2,0,2) at 4 s, then one more second.
  const float back = 2 - 1 / std::sqrt(2.0f);
  // "loop" heads straight from (2,0,2) to the origin, so one unit of travel takes 1/√2, about
  // 0.707, off both x and z and leaves 1.293.
  std::vector<Case> cases = {
      {"once", {2, 0, 2}, false},
      {"loop", {back, 0, back}, true},  // toward the first point again
      {"ping_pong", {2, 0, 1}, true},   // back the way it came
  };
  for (const auto& c : cases) {
    // Movers of earlier cases stay in the world and keep ticking, but each case reads only its
    // own.
    PathMover* m = make_mover({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 1, c.loop);
    run(5 * 64);
    Vec3 p = m->object().position();
    EXPECT_NEAR(p.x, c.after_five_seconds.x, 1e-4) << c.loop;
    EXPECT_NEAR(p.z, c.after_five_seconds.z, 1e-4) << c.loop;
    EXPECT_EQ(m->moving, c.moving) << c.loop;
  }
}

TEST_F(PathMoverTest, FrozenTimeHoldsIt) {
  PathMover* m = make_mover({{0, 0, 10}}, 2);
  world.time().time_scale = 0;
  run(64);
  EXPECT_EQ(m->object().position(), Vec3{});
}

}  // namespace
}  // namespace veldt::testing
