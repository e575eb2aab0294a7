// The result panels tell the attempt: shots, hits, kills, time, the longest hit and where the
// hits struck; the success panel adds the stars won and a new best, kept in the store.

#include <gtest/gtest.h>

#include "engine/ui/ui_text.h"
#include "game/i18n/localization_manager.h"
#include "game/shooting/attempt_stats.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/gun.h"
#include "game/state/star_rule.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

struct Attempt : ::testing::Test, ShippedMission {
  void SetUp() override { enter("LionMission1"); }
  FPSController& view() { return *object("Player").get_component<FPSController>(); }
  AttemptStats& stats() { return *AttemptStats::of(world); }
  std::string text(const std::string& path) { return object(path).get_component<UiText>()->text; }
  // Waits for the rifle to be ready, then aims and fires.
  template <class Target>
  void shoot_at(const Target& target) {
    Gun& gun = *object("Player/ViewCamera/Rifle").get_component<Gun>();
    while (gun.gunState != 0 || gun.AmmoIn < 1) seconds(0.05);
    view().aim_at(target);
    runtime.run_frames(1);
    click("Player/HUD/Fire");
  }
  void miss_then_kill() {
    seconds(1);
    shoot_at(Vec3{0, 30, 30});
    shoot_at(object("LION"));
    seconds(2);
  }
};

TEST_F(Attempt, AMissAndAKillShowOnTheSuccessPanelWithOneStarAndANewBest) {
  miss_then_kill();
  ASSERT_TRUE(shown("UI/SuccessPanel"));
  EXPECT_EQ(stats().shots, 2);
  EXPECT_EQ(stats().hits, 1);
  EXPECT_EQ(stats().kills(), 1);
  EXPECT_GT(stats().longestHit, 20);
  const std::string shown_stats = text("UI/SuccessPanel/Box/Stats");
  EXPECT_NE(shown_stats.find("命中 1/2（50%）"), std::string::npos) << shown_stats;
  EXPECT_NE(shown_stats.find("击杀 1"), std::string::npos) << shown_stats;
  EXPECT_EQ(text("UI/SuccessPanel/Box/Stars"), "★☆☆");
  EXPECT_NE(text("UI/SuccessPanel/Box/Rule").find("15"), std::string::npos);
  EXPECT_TRUE(shown("UI/SuccessPanel/Box/NewBest"));
  EXPECT_EQ(read_best(runtime.prefs(), 1).stars, 1);
  EXPECT_EQ(read_best(runtime.prefs(), 1).accuracy, 50);
  // Shown again (as after watching the shot), the panel settles nothing twice.
  object("UI/SuccessPanel").set_active(false);
  object("UI/SuccessPanel").set_active(true);
  seconds(0.1);
  EXPECT_EQ(read_best(runtime.prefs(), 1).stars, 1);
  EXPECT_TRUE(shown("UI/SuccessPanel/Box/NewBest"));
}

TEST_F(Attempt, AWorseWinIsNoNewBestAndABetterOneIs) {
  record_best(runtime.prefs(), 1, {true, 1, 1, 2});  // three stars in two seconds, before
  miss_then_kill();
  ASSERT_TRUE(shown("UI/SuccessPanel"));
  EXPECT_FALSE(shown("UI/SuccessPanel/Box/NewBest"));
  EXPECT_EQ(read_best(runtime.prefs(), 1).stars, 3);

  enter("LionMission1");
  runtime.prefs().set_int("best_time_1", 100000);  // a slow best, so this win betters it
  seconds(1);
  shoot_at(object("LION"));
  seconds(2);
  EXPECT_EQ(text("UI/SuccessPanel/Box/Stars"), "★★★");
  EXPECT_TRUE(shown("UI/SuccessPanel/Box/NewBest"));
  EXPECT_LT(read_best(runtime.prefs(), 1).centiseconds, 1000);
}

TEST_F(Attempt, TheFailPanelTellsTheAttemptInEnglishToo) {
  LocalizationManager::GetInstance()->setLang("en");
  seconds(1);
  shoot_at(Vec3{0, 30, 30});
  while (!shown("UI/FailPanel") && world.time().scene() < 30) seconds(0.1);
  ASSERT_TRUE(shown("UI/FailPanel"));
  seconds(0.1);
  const std::string shown_stats = text("UI/FailPanel/Box/Stats");
  EXPECT_NE(shown_stats.find("Hits 0/1 (0%)"), std::string::npos) << shown_stats;
  EXPECT_NE(shown_stats.find("Head 0"), std::string::npos) << shown_stats;
  EXPECT_FALSE(stats().won());
  EXPECT_EQ(read_best(runtime.prefs(), 1).stars, 0);
  LocalizationManager::GetInstance()->setLang("zh");
}

}  // namespace
}  // namespace veldt::game
