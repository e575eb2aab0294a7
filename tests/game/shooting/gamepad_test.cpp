// A gamepad in mission 1, as the window and the page feed it (a simulated pad here): the sticks
// aim, the right trigger fires, the left raises the scope and Start pauses; the
// how-to page then tells the pad's controls.

#include <gtest/gtest.h>

#include "engine/core/gamepad.h"
#include "engine/res/log.h"
#include "game/i18n/localization_text.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/fps_input_controller.h"
#include "game/settings/player_settings.h"
#include "game/shooting/gun.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

struct GamepadTest : ::testing::Test, ShippedMission {
  GamepadFeed feed;
  GamepadState pad{.connected = true};
  int shots = 0;

  void SetUp() override {
    world.set_vibration([this](int ms) { shots += ms == kShotBuzzMs; });
    enter("LionMission1");
    seconds(1);
    // The played frame switches the desktop controller on once a pad is in use (PlayLoop).
    for (auto* c : world.find_components<FPSInputController>()) c->set_enabled(true);
  }
  // Frames with the pad held as it is.
  void hold(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) {
      feed.deliver(pad, world.input(), 1.0f / 60);
      runtime.run_frames(1);
    }
  }
  float turn() { return object("Player").get_component<FPSController>()->rotationX; }
  Gun& rifle() { return *object("Player/ViewCamera/Rifle").get_component<Gun>(); }
};

TEST_F(GamepadTest, TheStickAimsAndTheTriggersScopeAndFire) {
  const float before = turn();
  pad.right_stick = {1, 0};
  hold(0.5);
  pad.right_stick = {0.1f, 0};  // inside the dead zone
  hold(0.5);
  const float turned = turn() - before;
  EXPECT_GT(turned, 30) << "half a second at full tilt turns the view";
  EXPECT_LT(turned, 90);
  hold(0.5);
  EXPECT_NEAR(turn() - before, turned, 0.5f) << "a resting stick turns nothing";

  pad.left_trigger = 1;
  hold(0.1);
  pad.left_trigger = 0;
  hold(0.5);
  EXPECT_TRUE(rifle().Zooming);

  pad.right_trigger = 0.8f;
  hold(0.3);
  EXPECT_EQ(shots, 1) << "one pull, one shot";
  pad.right_trigger = 0.5f;  // eased, not let go: no second shot
  hold(2);
  EXPECT_EQ(shots, 1);
}

TEST_F(GamepadTest, StartPausesAndResumes) {
  pad.start = true;
  hold(0.1);
  pad.start = false;
  hold(0.1);
  EXPECT_TRUE(shown("UI/PausePanel"));
  EXPECT_EQ(world.time().time_scale, 0);
  pad.start = true;
  hold(0.1);
  EXPECT_FALSE(shown("UI/PausePanel"));
}

TEST_F(GamepadTest, TheHowToPageTellsThePadsControls) {
  hold(0.1);
  enter("Menu");
  object("Canvas/HowTo").set_active(true);
  seconds(0.1);
  SceneObject& text = object("Canvas/HowTo/Text");
  EXPECT_EQ(text.get_component<LocalizationText>()->key, "menu_help_pad");
}

}  // namespace
}  // namespace veldt::game
