// "Watch the shot": the success panel plays the winning shot again from a camera beside the
// bullet, in slow motion, ends in the frame the game froze in and changes nothing.

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/view/visual.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/shot_replay.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

struct Watching : ::testing::Test, ShippedMission {
  void SetUp() override {
    enter("LionMission1");
    seconds(1);
    object("Player").get_component<FPSController>()->aim_at(object("LION"));
    runtime.run_frames(1);
    click("Player/HUD/Fire");
    seconds(2);
    ASSERT_TRUE(shown("UI/SuccessPanel"));
    runtime.run_frames(1);
  }
  ShotReplay& replay() { return *ShotReplay::of(world); }
  Visual& lion() { return *object("LION").get_component<Visual>(); }
  bool ui_drawn() { return object("UI").get_component<Canvas>()->enabled(); }
};

TEST_F(Watching, TheFilmFollowsTheBulletSlowlyAndEndsInTheLiveFrame) {
  ASSERT_TRUE(shown("UI/SuccessPanel/Box/Watch"));
  const Vec3 lion_at = object("LION").position();
  const std::string lion_state = lion().pose().state;
  const auto prefs = runtime.prefs().entries();
  const float clock = world.time().scene();

  click("UI/SuccessPanel/Box/Watch");
  EXPECT_TRUE(replay().playing());
  EXPECT_FALSE(ui_drawn());
  EXPECT_FALSE(object("Player/HUD").get_component<Canvas>()->enabled());
  // Slow: the 58 m flight alone takes seconds.
  EXPECT_GT(replay().film_seconds(), 3);
  runtime.run_frames(30);
  SceneObject& camera = object("Replay/Camera");
  SceneObject& bullet = object("Replay/Bullet");
  ASSERT_TRUE(bullet.active_self());
  EXPECT_LT(distance(camera.position(), bullet.position()), 1.5f);  // beside the bullet
  EXPECT_LT(distance(bullet.position(), lion_at), 55);              // on its way
  ASSERT_TRUE(lion().shown.has_value());

  // The last frame, held, is the one the game stands in.
  while (replay().playing() && lion().shown && world.time().real() < 60) {
    const Vec3 shown_at = lion().shown->position;
    const std::string shown_state = lion().shown->pose.state;
    runtime.run_frames(1);
    if (!replay().playing()) {
      EXPECT_LT(distance(shown_at, lion_at), 1e-4f);
      EXPECT_EQ(shown_state, lion_state);
    }
  }
  EXPECT_FALSE(replay().playing());
  EXPECT_FALSE(lion().shown.has_value());
  EXPECT_TRUE(ui_drawn());
  EXPECT_FALSE(object("Replay").active_self());
  // Nothing of the game moved: the frozen clock, the lion and the store are as they were.
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_EQ(world.time().scene(), clock);
  EXPECT_EQ(object("LION").position(), lion_at);
  EXPECT_EQ(runtime.prefs().entries(), prefs);
  EXPECT_TRUE(shown("UI/SuccessPanel"));
}

TEST_F(Watching, SkipEndsTheFilmAtOnce) {
  click("UI/SuccessPanel/Box/Watch");
  runtime.run_frames(10);
  click("Replay/Skip");
  EXPECT_FALSE(replay().playing());
  EXPECT_FALSE(lion().shown.has_value());
  EXPECT_TRUE(ui_drawn());
  // And it can be watched again.
  click("UI/SuccessPanel/Box/Watch");
  EXPECT_TRUE(replay().playing());
}

TEST(WatchingAMiss, IsFilmedShort) {
  ShippedMission m;
  m.enter("LionMission1");
  m.seconds(1);
  m.object("Player").get_component<FPSController>()->aim_at(Vec3{0, 30, 100});  // into the sky
  m.runtime.run_frames(1);
  m.click("Player/HUD/Fire");
  m.seconds(5);
  ShotReplay& replay = *ShotReplay::of(m.world);
  ASSERT_TRUE(replay.has_shot());
  // The flight at most MaxFlightSeconds, then at most FallSeconds of what follows, slowed.
  EXPECT_LE(replay.film_seconds(),
            replay.MaxFlightSeconds + replay.FallSeconds / replay.FallSpeed + 0.2f);
}

TEST(WatchingNothing, AWinWithoutAShotOffersNoFilm) {
  ShippedMission m;
  m.enter("LionMission1");
  m.seconds(1);
  m.object("UI/SuccessPanel").set_active(true);  // as a director shows it
  m.runtime.run_frames(1);
  EXPECT_FALSE(m.shown("UI/SuccessPanel/Box/Watch"));
}

}  // namespace
}  // namespace veldt::game
