/*
 * Plays the survival missions on their shipped scenes and checks when lions leave the gate, when
 * holding out wins, what a lion that gets through costs and what a pause stops. Each parameter row
 * names a scene and its expected outcome, and SetUp enters that scene before the test body runs.
 * Tests advance time with seconds, which leaves the lions alone, or with defend_for, which shoots
 * them as they appear, so a test that has to reach the win needs the second. Suites over aliases
 * of the same fixture check the kill count and the clock label with rows of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_text.h"
#include "game/missions/common/l6movelion.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

struct Survival {
  int mission;
  const char* scene;
  float won_at;  // game seconds after the scene load
  // Where true, losing sets time_scale to 0; where false, the gate goes on sending lions behind
  // the fail panel.
  bool failure_freezes;
  // What marker() reads after a win; a lost attempt leaves it at 0. It need not equal the mission
  // number: mission 9 expects 6.
  int marker;
};
void PrintTo(const Survival& s, std::ostream* os) {
  *os << "mission " << s.mission;
}

struct SurvivalMission : ::testing::TestWithParam<Survival>, ShippedMission {
  void SetUp() override { enter(GetParam().scene); }
  // A lion that is dead but still active stays in this list, which is why defend_for tests isdead
  // itself.
  std::vector<SceneObject*> lions() {
    std::vector<SceneObject*> out;
    for (SceneObject* o : world.all_objects())
      if (o->tag == "ins" && o->active_in_hierarchy() && !o->destroyed()) out.push_back(o);
    return out;
  }
  // The marksman who never misses: both hits on every lion as soon as it is out.
  void defend_for(double s) {
    // Adding 0.5 rounds to the nearest frame, so 39.9 s gives 2394 frames even if the product
    // lands just below that.
    for (int frame = 0; frame < int(s * 60 + 0.5); ++frame) {
      // Hits go out before the frame runs, so a lion that appeared in the last frame is shot
      // before it moves again.
      for (SceneObject* lion : lions())
        if (!lion->get_component<l6movelion>()->isdead)
          for (int hit = 0; hit < 2; ++hit) lion->send_message("gethit1");
      runtime.run_frames(1);
    }
  }
  bool won() { return shown("UI/SuccessPanel"); }
  bool lost() { return shown("UI/FailPanel"); }
  // Over the success and pause panels the view stays; missions 9 and 10 put the rifle away.
  void expect_view_behind_the_panel() {
    EXPECT_TRUE(object("Player/ViewCamera").active_in_hierarchy());
    EXPECT_EQ(object("Player/ViewCamera/Rifle").active_in_hierarchy(), GetParam().mission > 10);
  }
};

// Samples both sides of the arrivals at 1, 5 and 9 s: none at 0.9 s, one at 1.1 and 4.9 s, two at
// 5.1 s, three at 11.1 s.
TEST_P(SurvivalMission, ALionEveryFourSecondsFromTheGateRunsAtTheRespawnPoint) {
  seconds(0.9);
  EXPECT_TRUE(lions().empty());
  seconds(0.2);
  ASSERT_EQ(lions().size(), 1u);
  SceneObject& first = *lions()[0];
  EXPECT_LT(distance(first.position(), object("Gate").position()), 1);  // just out of the gate
  EXPECT_NE(first.get_component<l6movelion>(), nullptr);
  seconds(3.8);
  EXPECT_EQ(lions().size(), 1u);
  seconds(0.2);  // 5 s
  EXPECT_EQ(lions().size(), 2u);
  Vec3 respawn = object("Respawn").position();
  float before = distance(first.position(), respawn);
  seconds(2);
  EXPECT_NEAR(before - distance(first.position(), respawn), 10, 0.1f);  // 5 units a second
  seconds(4);  // 11 s
  EXPECT_EQ(lions().size(), 3u);
}

TEST_P(SurvivalMission, HoldingOutWinsAtTheEndOfTheClock) {
  defend_for(GetParam().won_at - 0.1);
  EXPECT_FALSE(won());
  EXPECT_FALSE(lost());
  defend_for(0.2);
  EXPECT_TRUE(won());
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_EQ(marker(), GetParam().marker);
  expect_view_behind_the_panel();
}

TEST_P(SurvivalMission, ALionCrossingTheLineLosesAndTheClockNoLongerWins) {
  while (!lost() && world.time().scene() < 30) seconds(0.05);
  // The loop gives up at 30 s of scene time, so a mission that never loses fails here.
  ASSERT_TRUE(lost());
  EXPECT_LT(world.time().scene(), 20);  // the first lion, unopposed
  EXPECT_EQ(world.time().time_scale, GetParam().failure_freezes ? 0 : 1);
  size_t out = lions().size();
  // Runs to 5 s past the moment of the win: after a loss at 12 s in mission 9, that is 40 + 5 - 12
  // = 33 s more.
  seconds(GetParam().won_at + 5 - world.time().scene());
  // The game may run on behind the panel, but the attempt stays lost.
  EXPECT_FALSE(won());
  EXPECT_EQ(marker(), 0);
  EXPECT_EQ(lions().size() > out, !GetParam().failure_freezes);
}

TEST_P(SurvivalMission, PauseFreezesTheClockTheGateAndTheLions) {
  // Two lions are out by now, so lions()[0] below exists.
  seconds(6);
  click("UI/PauseButton");
  EXPECT_TRUE(shown("UI/PausePanel"));
  EXPECT_EQ(world.time().time_scale, 0);
  expect_view_behind_the_panel();
  size_t out = lions().size();
  Vec3 at = lions()[0]->position();
  // Mission 9 has 34 s left and mission 10 has 55, so a clock running on through the pause would
  // win either one here. For missions 11 and 12 only the gate and the lions would show it.
  seconds(60);
  EXPECT_EQ(lions().size(), out);
  EXPECT_EQ(lions()[0]->position(), at);
  EXPECT_FALSE(won());
  click("UI/PausePanel/Box/Resume");
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_TRUE(shown("UI/PauseButton"));
  EXPECT_TRUE(object("Player/ViewCamera/Rifle").active_in_hierarchy());
}

INSTANTIATE_TEST_SUITE_P(Missions9To12, SurvivalMission,
                         ::testing::Values(Survival{9, "level9gameplay", 40, false, 6},
                                           Survival{10, "level10gameplay", 61, true, 10},
                                           Survival{11, "level11gameplay", 81, false, 11},
                                           Survival{12, "level12gameplay", 81, false, 11}),
                         [](const auto& info) { return "Mission" + std::to_string(info.param.mission); });

using Mission9 = SurvivalMission;

TEST_P(Mission9, TheKillCountShowsTheSpawnedLionsCountAndTheSuccessResetsIt) {
  defend_for(6);  // two lions out and killed
  // Ends at 7.6 s, before the third lion is due at 9 s, so leaving the gate unwatched costs
  // nothing.
  seconds(1.6);
  EXPECT_EQ(object("UI/Kills/Count").get_component<UiText>()->text, std::to_string(l6movelion::count));
  defend_for(35);
  EXPECT_TRUE(won());
  EXPECT_EQ(l6movelion::count, 0);
  EXPECT_EQ(object("UI/Kills/Count").get_component<UiText>()->text, "0");
}

TEST_P(Mission9, TheClockShowsTheDirectorsSecondsLeftDownToTheWin) {
  ASSERT_NE(world.find_path("UI/Clock/Seconds"), nullptr) << "mission 9 shows no clock";
  auto label = [&] { return object("UI/Clock/Seconds").get_component<UiText>()->text; };
  seconds(0.5);
  // This label rounds up: 39.5 s left reads 40, and 29.5 s left reads 30.
  EXPECT_EQ(label(), "40");
  defend_for(10);
  EXPECT_EQ(label(), "30");
  click("UI/PauseButton");
  seconds(5);  // paused time does not count
  EXPECT_EQ(label(), "30");
  click("UI/PausePanel/Box/Resume");
  defend_for(29.6);
  EXPECT_TRUE(won());
  EXPECT_EQ(label(), "0");
}

// GoogleTest groups tests by the name written in TEST_P, so this row runs just the Mission9 tests
// although the alias is the same class.
INSTANTIATE_TEST_SUITE_P(Survival, Mission9,
                         ::testing::Values(Survival{9, "level9gameplay", 40, false, 6}));

using CountdownMission = SurvivalMission;

TEST_P(CountdownMission, TheLabelCountsDownToTwoAndStaysThere) {
  auto label = [&] { return object("UI/Clock/Seconds").get_component<UiText>()->text; };
  // The label starts one below the winning time. For 61, n is 60; the samples fall at 0.5, 57.5,
  // 58.5 and 60 s, the last a second before the win.
  int n = int(GetParam().won_at) - 1;
  seconds(0.5);
  EXPECT_EQ(label(), std::to_string(n));
  defend_for(n - 3);  // 3.5 s left
  EXPECT_EQ(label(), "3");
  defend_for(1);
  EXPECT_EQ(label(), "2");
  defend_for(1.5);  // the clock is at 0 now
  EXPECT_EQ(label(), "2");
  EXPECT_FALSE(won());
}

INSTANTIATE_TEST_SUITE_P(Survival, CountdownMission,
                         ::testing::Values(Survival{10, "level10gameplay", 61, true, 10},
                                           Survival{11, "level11gameplay", 81, false, 11}));

}  // namespace
}  // namespace veldt::game
