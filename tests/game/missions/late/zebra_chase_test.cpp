/*
 * Plays the two chase missions, where a lion follows a zebra along set routes: killing the lion
 * wins, while shooting the zebra or letting the chase run out loses. One fixture runs both from a
 * parameter row and reads the animals through FleeingZebra and ChasingLion whichever scene is
 * loaded; derived fixtures hold the rules of a single mission. Outcomes arrive by delayed calls on
 * game time, so tests look shortly before and after each is due. The panel that appears stops that
 * time, and some tests start it again to see whether a second pending outcome still gets through.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator_rig.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_text.h"
#include "game/missions/late/afterzebra.h"
#include "game/missions/late/liontowardzebra.h"
#include "game/missions/late/movezebra.h"
#include "game/missions/late/z8move.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

// The two chases differ in a few rules; the fixture runs either on its shipped scene.
struct Chase {
  int mission;
  const char* scene;
  // The hit that kills the lion; the ones before it only make it flinch.
  int killing_hit;
};
void PrintTo(const Chase& c, std::ostream* os) {
  *os << "mission " << c.mission;
}
const Chase kMission7{7, "level7gameplay", 3};
const Chase kMission8{8, "level8gameplay", 4};

struct ZebraChase : ::testing::TestWithParam<Chase>, ShippedMission {
  void SetUp() override { enter(GetParam().scene); }
  FleeingZebra& zebra() { return *object("Zebra").get_component<FleeingZebra>(); }
  ChasingLion& lion() { return *object("Lion").get_component<ChasingLion>(); }
  // Sends the message straight to the lion, bypassing the rifle, so no hit can miss and several
  // land within one frame.
  void hit_lion(int times) {
    for (int i = 0; i < times; ++i) object("Lion").send_message("gethit1");
  }
  bool won() { return shown("UI/SuccessPanel"); }
  bool lost() { return shown("UI/FailPanel"); }
  std::string countdown() { return object("UI/Clock/Seconds").get_component<UiText>()->text; }
};

TEST_P(ZebraChase, BothAnimalsRunTheirRoutesFromTheFirstFrame) {
  Vec3 zebra_start = object("Zebra").position(), lion_start = object("Lion").position();
  seconds(0.1);
  EXPECT_EQ(zebra().z->state(), "run");
  EXPECT_EQ(lion().l->state(), "run");
  // By 10.1 s each has run about 30.3 units of route. The checks measure a straight line from the
  // start, and the tolerance of 1.5 leaves room for bends.
  seconds(10);
  // 3 units a second on every leg until the lion's sprints (legs 11 and 14).
  EXPECT_NEAR(distance(object("Zebra").position(), zebra_start), 30, 1.5f);
  EXPECT_NEAR(distance(object("Lion").position(), lion_start), 30, 1.5f);
  EXPECT_TRUE(zebra().t5 && !zebra().t12);
  float gap_before = distance(object("Zebra").position(), object("Lion").position());
  seconds(13);
  EXPECT_TRUE(lion().t15);  // both sprints run
  // At equal speeds the gap would hardly change, so closing by more than 10 units has to come from
  // the sprints.
  EXPECT_LT(distance(object("Zebra").position(), object("Lion").position()), gap_before - 10);
  EXPECT_EQ(object("Zebra").position().y, 0);  // on the ground plane all the way
}

TEST_P(ZebraChase, TheKillingHitWinsAboutASecondLaterAndNextUnlocksTheFollowingMission) {
  seconds(5);
  // Stops one hit short of the kill: two hits in mission 7, three in mission 8.
  hit_lion(GetParam().killing_hit - 1);
  EXPECT_TRUE(lion().l->get_bool("gethit"));
  seconds(0.4);
  EXPECT_TRUE(lion().l->get_bool("run"));  // flinched and runs on
  EXPECT_FALSE(lion().isdead);
  Vec3 at = object("Lion").position();
  hit_lion(1);
  EXPECT_TRUE(lion().isdead);
  seconds(0.1);
  EXPECT_TRUE(lion().l->get_bool("death"));
  EXPECT_EQ(object("Lion").position(), at);  // stops where it fell
  EXPECT_FALSE(won());
  // Now 1.1 s after the killing hit, just past the 1 s delay of the win.
  seconds(1);
  EXPECT_TRUE(won());
  EXPECT_FALSE(lost());
  EXPECT_EQ(marker(), GetParam().mission);
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_FALSE(shown("Player/ViewCamera/Rifle"));

  click("UI/SuccessPanel/Box/Next");
  // The key's number is two below the mission it unlocks: winning mission 7 sets Selection6, which
  // opens mission 8.
  EXPECT_EQ(runtime.prefs().get_int("Selection" + std::to_string(GetParam().mission - 1)), 1);
}

TEST_P(ZebraChase, TheKilledLionStaysDownBehindTheSuccessPanel) {
  seconds(5);
  hit_lion(GetParam().killing_hit);
  // Long enough for the flinch's delayed call to fall due and for the win to stop time, so the
  // pose read below is the one that stays.
  seconds(1.5);
  ASSERT_TRUE(won());
  // The flinch's "run" falls due 0.3 s after the killing hit, after the death pose.
  EXPECT_TRUE(lion().l->get_bool("death"));
  EXPECT_FALSE(lion().l->get_bool("run"));
  EXPECT_EQ(lion().l->state(), "death");
}

TEST_P(ZebraChase, ShootingTheZebraFailsASecondLater) {
  seconds(4);
  object("Zebra").send_message("gethit1");
  Vec3 at = object("Zebra").position();
  EXPECT_TRUE(zebra().z->get_bool("death"));
  seconds(0.9);
  EXPECT_FALSE(lost());
  EXPECT_EQ(object("Zebra").position(), at);
  seconds(0.2);
  EXPECT_TRUE(lost());
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_EQ(shown("Player/ViewCamera/Rifle"), GetParam().mission == 7);  // only mission 8 hides the rifle
  // Six hits exceed either mission's killing count. Time is stopped here, so a win due a second
  // later could not arrive anyway; the tests that restart the clock cover that case.
  hit_lion(6);
  seconds(3);
  EXPECT_FALSE(won());
  EXPECT_EQ(marker(), 0);
}

// Whichever outcome's delayed call runs first is the only one shown, even when game time
// runs again behind the panel.
TEST_P(ZebraChase, OfTwoOutcomesWithinASecondOnlyTheFirstIsShown) {
  seconds(3);
  hit_lion(GetParam().killing_hit);  // success due in 1 s
  seconds(0.5);
  object("Zebra").send_message("gethit1");  // failure due in 1 s
  seconds(2);
  EXPECT_TRUE(won());
  EXPECT_FALSE(lost());
  // The win came at 4 s and stopped the clock with the failure, due at 4.5 s, still pending. Only
  // running time again lets it fall due and shows that it is ignored.
  world.time().time_scale = 1;  // as a resume behind the panel would
  seconds(2);
  EXPECT_FALSE(lost());
  EXPECT_EQ(marker(), GetParam().mission);
}

TEST_P(ZebraChase, AShotZebraBeforeTheKillLosesEvenWhenTimeRunsOn) {
  seconds(3);
  object("Zebra").send_message("gethit1");
  seconds(0.5);
  // The mirrored order: the failure is due at 4 s and the win at 4.5 s, so the failure has to
  // hold.
  hit_lion(GetParam().killing_hit);
  seconds(2);
  EXPECT_TRUE(lost());
  world.time().time_scale = 1;
  seconds(2);
  EXPECT_FALSE(won());
  EXPECT_EQ(marker(), 0);
}

// State kept per class survives a scene load, unlike the objects in the scene. The win at the end
// shows that the earlier loss no longer blocks an outcome.
TEST_P(ZebraChase, RestartClearsBothClassWideFlags) {
  object("Zebra").send_message("gethit1");
  seconds(1.1);
  ASSERT_TRUE(lost());
  click("UI/FailPanel/Box/Restart");
  seconds(0.1);
  // A restart plays the opening again.
  EXPECT_EQ(world.active_scene(), "level" + std::to_string(GetParam().mission) + "opening");
  click("OpeningUI/Skip");
  seconds(0.1);
  EXPECT_EQ(world.active_scene(), GetParam().scene);
  EXPECT_FALSE(lost());
  EXPECT_EQ(world.time().time_scale, 1);
  seconds(2);
  hit_lion(GetParam().killing_hit);
  seconds(1.1);
  EXPECT_TRUE(won());
}

INSTANTIATE_TEST_SUITE_P(Missions7And8, ZebraChase, ::testing::Values(kMission7, kMission8),
                         [](const auto& info) { return "Mission" + std::to_string(info.param.mission); });

// Separate types give each mission's own tests a suite name, so they run with that mission's row
// and not with both.
struct Mission7 : ZebraChase {};
struct Mission8 : ZebraChase {};

TEST_P(Mission7, TheZebraEscapingAtTheEndOfItsPathFailsASecondLater) {
  while (!zebra().t18 && world.time().scene() < 30) seconds(0.05);
  ASSERT_TRUE(zebra().t18);
  float arrived = world.time().scene();
  // Keeps the countdown's own failure from being taken for the one the escape causes.
  EXPECT_LT(arrived, 29);  // before the countdown ends
  seconds(0.9);
  EXPECT_FALSE(lost());
  seconds(0.2);
  EXPECT_TRUE(lost());
  EXPECT_EQ(world.time().time_scale, 0);
}

TEST_P(Mission7, LetRunTheLionComesWithinFiveOfTheZebraAndLunges) {
  auto gap = [&] { return distance(object("Lion").position(), object("Zebra").position()); };
  while (gap() >= 5 && world.time().scene() < 28) seconds(1.0 / 60);
  // The loop advances a single frame at a time, so it stops on the first frame that finds the gap
  // under 5, before the lunge has carried the lion far.
  ASSERT_LT(gap(), 5) << "the lion never came within 5 of the zebra";
  EXPECT_GT(world.time().scene(), 20);  // late in the chase, after its sprints
  Vec3 last = lion().target[17]->position();
  // One frame of the lunge is 7 / 60, about 0.117 units, while a leg at 3 units a second gives
  // 0.05, so ordinary running cannot pass the check.
  float before = distance(object("Lion").position(), last);
  seconds(1.0 / 60);
  // Its leg's step and, on top, the lunge's 7 units a second toward its last waypoint.
  EXPECT_GT(before - distance(object("Lion").position(), last), 7.0f / 60);
}

TEST_P(Mission7, HitsAfterTheThirdShowNothing) {
  seconds(2);
  hit_lion(3);
  seconds(0.1);
  hit_lion(2);
  // Late hits are still counted in this mission, but they neither restart the flinch nor hold up
  // the win.
  EXPECT_EQ(lion().count, 5);
  EXPECT_FALSE(lion().l->get_bool("gethit"));
  EXPECT_TRUE(lion().l->get_bool("death"));
  seconds(2);
  EXPECT_TRUE(won());
}

TEST_P(Mission7, PauseBelongsToTheLionAndFreezesTheChase) {
  seconds(2);
  click("UI/PauseButton");
  EXPECT_TRUE(shown("UI/PausePanel"));
  EXPECT_FALSE(shown("UI/PauseButton"));
  EXPECT_FALSE(shown("Player/ViewCamera/Rifle"));
  Vec3 at = object("Zebra").position();
  // Longer than the whole chase, so an escape or a countdown that ran on while paused would have
  // lost by now.
  seconds(40);
  EXPECT_EQ(object("Zebra").position(), at);
  EXPECT_FALSE(lost());
  click("UI/PausePanel/Box/Resume");
  EXPECT_TRUE(shown("Player/ViewCamera/Rifle"));
  seconds(1);
  EXPECT_NE(object("Zebra").position(), at);
}

INSTANTIATE_TEST_SUITE_P(Chase, Mission7, ::testing::Values(kMission7));

TEST_P(Mission8, TheZebraStandsAtItsPathsEndAndTheMissionFailsAt31Seconds) {
  seconds(0.5);
  EXPECT_EQ(countdown(), "30");
  while (!zebra().t18 && world.time().scene() < 30) seconds(0.05);
  ASSERT_TRUE(zebra().t18);
  Vec3 at = object("Zebra").position();
  // The wait is worked out from the scene clock because the loop ends whenever the zebra arrives.
  // Unlike in mission 7, arriving does not lose here.
  seconds(29.5 - world.time().scene());
  EXPECT_EQ(object("Zebra").position(), at);
  EXPECT_EQ(countdown(), "1");
  EXPECT_FALSE(lost());
  seconds(1.6);  // 31 s since the scene load
  EXPECT_TRUE(lost());
  EXPECT_EQ(countdown(), "1");
  // Frames ran on to 31.1 s, but the failure stopped scene time, so the clock still shows the
  // moment it struck.
  EXPECT_NEAR(world.time().scene(), 31, 0.05f);
}

TEST_P(Mission8, EveryHitAfterTheFourthReplaysTheHitAndTheDeath) {
  seconds(2);
  hit_lion(4);
  seconds(0.5);
  hit_lion(1);
  EXPECT_TRUE(lion().l->get_bool("gethit"));
  EXPECT_EQ(lion().count, 5);
  // 1.1 s after the fourth hit but only 0.6 s after the fifth: the win is timed from the killing
  // hit, and a later one does not postpone it.
  seconds(0.6);
  EXPECT_TRUE(won());
  click("UI/SuccessPanel/Box/Menu");  // home: unlocks mission 9 too
  EXPECT_EQ(runtime.prefs().get_int("Selection7"), 1);
}

TEST_P(Mission8, PauseBelongsToTheZebra) {
  // Early enough that no outcome is due, so stopped time can only come from the pause button.
  seconds(2);
  click("UI/PauseButton");
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_FALSE(shown("Player/ViewCamera/Rifle"));
  click("UI/PausePanel/Box/Resume");
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_TRUE(shown("UI/PauseButton"));
}

INSTANTIATE_TEST_SUITE_P(Chase, Mission8, ::testing::Values(kMission8));

}  // namespace
}  // namespace veldt::game
