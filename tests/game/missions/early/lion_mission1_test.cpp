#include <cmath>

#include <gtest/gtest.h>

#include "app/runtime.h"
#include "engine/anim/animator_rig.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/view/effect.h"
#include "game/missions/early/lioncontroller.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/gun.h"
#include "game/shooting/vz_action_camera.h"
#include "game/shooting/vz_action_preset.h"
#include "game/state/game_data_manager.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

struct Mission1 : ::testing::Test {
  Runtime runtime{shipped_options()};
  World& world = runtime.world();

  void SetUp() override {
    runtime.start("LionMission1");
    ASSERT_EQ(world.active_scene(), "LionMission1") << world.last_load_error();
  }
  SceneObject& object(const char* path) {
    SceneObject* o = world.find_path(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  Lioncontroller& lion() { return *object("LION").get_component<Lioncontroller>(); }
  bool shown(const char* path) { return object(path).active_self(); }
  void click(const char* path) {
    auto* b = object(path).get_component<UiButton>();
    ASSERT_NE(b, nullptr) << path;
    b->click();
  }
  void seconds(double s) { runtime.run_frames(int(s * 60 + 0.5)); }
  // A finger down and up on the middle of a button, over two frames, as a player taps.
  void tap(const char* path) {
    auto* rect = object(path).get_component<UiRect>();
    ASSERT_NE(rect, nullptr) << path;
    ScreenRect r = rect->screen_rect(world.input().screen_width(), world.input().screen_height());
    Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    world.input().touch(7, at, TouchPhase::Began);
    seconds(1.0 / 60);
    world.input().touch(7, at, TouchPhase::Ended);
    seconds(1.0 / 60);
  }
  bool scoped() { return object("Player/ViewCamera/Rifle").get_component<Gun>()->Zooming; }
  void aim_at(Vec3 p) { object("Player").get_component<FPSController>()->aim_at(p); }
  void aim_at_lion() { object("Player").get_component<FPSController>()->aim_at(object("LION")); }
  void miss() {
    aim_at({0, 30, 30});
    click("Player/HUD/Fire");
  }
  bool failed() { return shown("UI/FailPanel") && shown("UI/DeadView"); }
  // The fail panel's line that says why, as the player reads it ("" when there is none).
  std::string reason() {
    runtime.run_frames(1);  // the label follows its key in the next frame
    SceneObject& line = object("UI/FailPanel/Box/Reason");
    return line.active_in_hierarchy() ? line.get_component<UiText>()->text : "";
  }
};

TEST_F(Mission1, ShootingTheLionWinsAndNextUnlocksMission2) {
  seconds(1);
  aim_at_lion();
  click("Player/HUD/Fire");
  seconds(2);
  EXPECT_TRUE(shown("UI/SuccessPanel"));
  EXPECT_EQ(object("UI/SuccessPanel/Kills").get_component<UiText>()->text, "1");
  // The marker is already 2 before Next is clicked, while Selection0 is read only after the click,
  // so the two prefs cover two separate steps.
  EXPECT_EQ(runtime.prefs().get_int("Selection"), 2);
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_FALSE(shown("Player/ViewCamera/Rifle"));

  EXPECT_TRUE(platform_log().contains("LION"));  // the struck collider's name

  click("UI/SuccessPanel/Box/Next");
  EXPECT_EQ(runtime.prefs().get_int("Selection0"), 1);
  runtime.run_frames(1);
  EXPECT_EQ(world.active_scene(), "level2opening");  // mission 2 opens with its sequence
}

TEST_F(Mission1, TheCarcassLiesOnTheGround) {
  seconds(1);
  aim_at_lion();
  click("Player/HUD/Fire");
  // 57 frames, three short of the 60 at which the success stops the clock.
  seconds(0.95);  // the body has fallen and settled; the success freezes it at 1 s
  // Without a kill, the height below would only be that of a living lion.
  ASSERT_EQ(lion().killed, 1);
  EXPECT_NEAR(object("LION").position().y, 0, 0.05f);
}

TEST_F(Mission1, TheLionPacesUntilTheFirstShotThenChargesAndMaulsForElevenSeconds) {
  Vec3 start = object("LION").position();
  seconds(2);
  EXPECT_NEAR(object("LION").position().x, start.x - 4, 0.05f);  // 2 units a second, west
  miss();
  EXPECT_TRUE(lion().shoot);
  EXPECT_TRUE(lion().lion->get_bool("run"));
  // The shot comes two seconds into the scene, so the delay to the failure is measured from here
  // and not from the load.
  float fired = world.time().scene();
  seconds(8.5);
  // Reached the "Finish" trigger before the player: mauling in slow motion.
  EXPECT_TRUE(lion().lion->get_bool("attack"));
  EXPECT_FLOAT_EQ(lion().lion->speed, 0.15f);
  EXPECT_FALSE(failed());
  while (!failed() && world.time().scene() < fired + 20) seconds(0.05);
  // The loop looks every 0.05 s, three frames, so the failure is noticed at most that much late,
  // within the 0.1 allowed here.
  EXPECT_NEAR(world.time().scene() - fired, 11.4f, 0.1f);
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_FALSE(object("LION").active_self());
  EXPECT_FALSE(shown("UI/SuccessPanel"));
}

TEST_F(Mission1, TheLionMaulsWhereItsChargeReachesThePlayer) {
  seconds(1);
  miss();
  while (!lion().lion->get_bool("attack") && world.time().scene() < 20) seconds(0.05);
  ASSERT_TRUE(lion().lion->get_bool("attack"));
  Vec3 lion_at = object("LION").position(), player_at = object("Player").position();
  // Distance over the ground, with height left out. The gap after both reaches are taken off must
  // lie between 0 and 0.75, which puts the centres 1.6 to 2.35 apart.
  float apart = std::hypot(lion_at.x - player_at.x, lion_at.z - player_at.z);
  // The lion's box reaches 1.2 ahead of its centre; the player's body is 0.4 round.
  EXPECT_LT(apart - 1.2f - 0.4f, 0.75f);
  EXPECT_GT(apart - 1.2f - 0.4f, 0.0f);  // at him, not inside him
}

TEST_F(Mission1, LessThanASecondOnTheCountdownAtTheFirstShotFailsEvenAKill) {
  seconds(1);
  GameDataManager::Instance()->time = 0.95f;
  aim_at_lion();
  click("Player/HUD/Fire");
  EXPECT_FALSE(lion().shoot);  // no charge
  // At 0.8 s the countdown still has about 0.15 s left, so the kill is counted and no panel is up.
  // The next 0.2 s carry it past zero.
  seconds(0.8);
  EXPECT_EQ(lion().killed, 1);
  EXPECT_FALSE(failed());
  seconds(0.2);
  EXPECT_TRUE(failed());
  // Waits well past the 1 s at which a kill normally succeeds, to show that the failure stands.
  seconds(2);
  EXPECT_FALSE(shown("UI/SuccessPanel"));
  EXPECT_EQ(runtime.prefs().get_int("Selection"), 0);
}

TEST_F(Mission1, TwoHitsBeforeTheSuccessCountTwiceAndSucceedOnce) {
  seconds(1);
  aim_at_lion();
  click("Player/HUD/Fire");
  seconds(0.5);
  // Half a second after the shot, before the success comes up. Here a second strike raises the
  // count, whereas mission 2 counts a lion struck twice as one kill.
  lion().Deadlion();  // a second strike on the carcass
  seconds(2);
  EXPECT_EQ(object("UI/SuccessPanel/Kills").get_component<UiText>()->text, "2");
  EXPECT_EQ(world.time().time_scale, 0);
}

TEST_F(Mission1, TheCountdownRunsOutAndFailsTheMission) {
  seconds(0.5);
  // With 29.5 s left the label shows 29, so it rounds down.
  EXPECT_EQ(object("UI/Countdown/Seconds").get_component<UiText>()->text, "29");
  // Together with the first half second this makes 30.1 s, just past the 30 s countdown, which
  // must then stand at exactly 0 and not below.
  seconds(29.6);
  EXPECT_TRUE(failed());
  EXPECT_EQ(GameDataManager::Instance()->time, 0);
  EXPECT_EQ(object("UI/Countdown/Seconds").get_component<UiText>()->text, "0");
  EXPECT_EQ(reason(), "时间到了");
}

TEST_F(Mission1, PauseFreezesTheChargeAndTheMaulingClock) {
  seconds(1);
  miss();
  seconds(1);
  click("UI/PauseButton");
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_TRUE(shown("UI/PausePanel"));
  EXPECT_FALSE(shown("UI/PauseButton"));
  EXPECT_FALSE(shown("Player/ViewCamera/Rifle"));
  Vec3 at = object("LION").position();
  float scene_clock = world.time().scene();
  // Longer than the 11.4 s from shot to failure, so a mauling clock that ignored the pause would
  // be caught.
  seconds(20);
  EXPECT_EQ(object("LION").position(), at);
  EXPECT_EQ(world.time().scene(), scene_clock);
  click("UI/PausePanel/Box/Resume");
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_FALSE(shown("UI/PausePanel"));
  EXPECT_TRUE(shown("Player/ViewCamera/Rifle"));
  seconds(8);
  EXPECT_FALSE(failed());  // 9 unpaused seconds since the shot
  // Brings the unpaused time since the shot to 12 s, past the 11.4 s limit. The reason must then
  // be the lion's, not the countdown's.
  seconds(3);
  EXPECT_TRUE(failed());
  EXPECT_EQ(reason(), "狮子扑到了你");
}

TEST_F(Mission1, EscPausesAndResumesThroughTheMissionsHandlers) {
  auto esc = [&] {
    world.input().press_key("escape");
    runtime.run_frames(2);
  };
  seconds(1);
  esc();
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_TRUE(shown("UI/PausePanel"));
  esc();
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_FALSE(shown("UI/PausePanel"));
  EXPECT_TRUE(shown("UI/PauseButton"));

  // Over the fail panel the pause button is out of reach, and so is its key.
  miss();
  // Past the 11.4 s limit after the shot, so the fail panel is up before the key is tried.
  seconds(12);
  ASSERT_TRUE(failed());
  esc();
  EXPECT_FALSE(shown("UI/PausePanel"));
}

// A page hidden or a window that lost focus presses the pause button, as Esc does; a game
// already paused, or over its fail panel, is left as it is.
TEST_F(Mission1, GoingToTheBackgroundPausesAsEscDoes) {
  seconds(1);
  UiEvents::app_hidden(world);
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_TRUE(shown("UI/PausePanel"));
  const float left = GameDataManager::Instance()->time;
  seconds(5);
  EXPECT_EQ(GameDataManager::Instance()->time, left);
  UiEvents::app_hidden(world);
  EXPECT_TRUE(shown("UI/PausePanel")) << "hiding again does not resume";
  click("UI/PausePanel/Box/Resume");
  EXPECT_EQ(world.time().time_scale, 1);

  miss();
  seconds(12);
  ASSERT_TRUE(failed());
  UiEvents::app_hidden(world);
  EXPECT_FALSE(shown("UI/PausePanel"));
}

// What the player sees of each shot: dust where a miss lands, blood where the lion is struck.
TEST_F(Mission1, AMissRaisesDustWhereItLandsAndAHitBleedsWhereItStrikes) {
  // Finds spawned effects by the "(Clone)" suffix on their names. The list is built anew at each
  // call, so a check sees the scene as it is at that moment.
  auto cues = [&](const std::string& name) {
    std::vector<SceneObject*> found;
    for (auto* e : world.find_components<Effect>())
      if (e->object().name == name + "(Clone)") found.push_back(&e->object());
    return found;
  };
  seconds(1);
  aim_at({0, 0, 40});  // the ground ahead
  click("Player/HUD/Fire");
  seconds(0.5);
  // Fatal on a wrong count because the next line takes the first entry.
  ASSERT_EQ(cues("Dust").size(), 1u);
  Vec3 dust = cues("Dust")[0]->position();
  EXPECT_NEAR(dust.z, 40, 3);
  EXPECT_TRUE(cues("Blood").empty());

  seconds(2);  // the bolt cycles
  aim_at_lion();
  click("Player/HUD/Fire");
  seconds(0.5);
  ASSERT_EQ(cues("Blood").size(), 1u);
  EXPECT_LT(distance(cues("Blood")[0]->position(), object("LION").position()), 3);
}

TEST_F(Mission1, APauseHoldsWhenAMissedBulletEndsInItsFrame) {
  seconds(1);
  miss();
  seconds(0.5);
  click("UI/PauseButton");
  // Ends the bullet by hand on each preset once the pause is on, which fixes a coincidence that
  // real shots would hit only by luck. The time scale must stay 0.
  for (Vz_ActionPreset* preset : world.find_component<Vz_ActionCamera>()->ActionPresets)
    preset->OnBulletDestroy();
  Vec3 at = object("LION").position();
  seconds(5);
  EXPECT_EQ(world.time().time_scale, 0);
  EXPECT_EQ(object("LION").position(), at);
}

// The touch zoom area of the top right lies under the pause button.
TEST_F(Mission1, TappingPauseAndResumeLeavesTheScopeDown) {
  seconds(1);
  // tap() and not click(), since only a real touch passes through the zoom area as well as the
  // button.
  tap("UI/PauseButton");
  EXPECT_TRUE(shown("UI/PausePanel"));
  tap("UI/PausePanel/Box/Resume");
  EXPECT_FALSE(shown("UI/PausePanel"));
  seconds(0.5);
  EXPECT_FALSE(scoped());
  tap("Player/HUD/Scope");  // the scope button still raises it
  EXPECT_TRUE(scoped());
}

TEST_F(Mission1, RestartResetsTheMissionButKeepsTheSuccessMarker) {
  // Set by hand to stand for an earlier win. The restart must clear the charge and the kills but
  // leave this pref alone.
  runtime.prefs().set_int("Selection", 2);
  seconds(1);
  miss();
  seconds(1);
  click("UI/PauseButton");
  click("UI/PausePanel/Box/Restart");
  seconds(0.1);
  EXPECT_EQ(world.active_scene(), "LionMission1Intro");  // a restart plays the opening again
  click("OpeningUI/Skip");
  seconds(0.1);
  EXPECT_EQ(world.active_scene(), "LionMission1");
  EXPECT_FALSE(lion().shoot);
  EXPECT_EQ(lion().killed, 0);
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_EQ(runtime.prefs().get_int("Selection"), 2);
}

TEST(Mission1Intro, TheOpeningRunsSlowThenLoadsTheMission) {
  Runtime runtime{shipped_options()};
  runtime.start("LionMission1Intro");
  ASSERT_EQ(runtime.world().active_scene(), "LionMission1Intro")
      << runtime.world().last_load_error();
  runtime.run_frames(10);
  EXPECT_FLOAT_EQ(runtime.world().time().time_scale, 0.7f);
  EXPECT_TRUE(runtime.world().find_path("LION/Roar")->active_self());
  for (int i = 0; i < 60 * 60 && runtime.world().active_scene() != "LionMission1"; ++i)
    runtime.run_frames(1);
  EXPECT_EQ(runtime.world().active_scene(), "LionMission1");
  EXPECT_FLOAT_EQ(runtime.world().time().time_scale, 1);
}

}  // namespace
}  // namespace veldt::game
