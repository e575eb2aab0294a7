// The settings a player expects, on the shipped settings page and in mission 1: each changes
// what it says and is there again the next time a scene starts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/settings/setting_switch.h"
#include "engine/res/log.h"
#include "game/settings/player_settings.h"
#include "game/shooting/gun.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

// Changes settings on the menu's settings page and checks the stored preference, the live effect
// and what a newly entered scene picks up. The tests share one world and one preference store
// across scene changes, so entering a mission shows whether a stored value is applied at the
// start. Where the live state would survive the change, a test resets it first. Input goes through
// simulated touches, button clicks or a direct call to a switch.
struct PlayerSettingsTest : ::testing::Test, ShippedMission {
  std::vector<int> buzzes;

  void SetUp() override {
    // The hook records the length of each buzz in milliseconds. It is set on the world, before any
    // scene, and still serves after a test enters a mission.
    world.set_vibration([this](int ms) { buzzes.push_back(ms); });
    open_settings();
  }
  // The menu with its settings page up (the unlock panel it opens with closed).
  void open_settings() {
    enter("Menu");
    object("Canvas/UnlockPanel").set_active(false);
    object("Canvas/Settings").set_active(true);
    seconds(0.1);
  }
  ScreenRect rect(const std::string& path) {
    return object(path).get_component<UiRect>()->screen_rect();
  }
  // A finger along a row of the page: down at `from`, over to `to` (fractions of the rect's
  // width), up.
  void drag(const std::string& path, float from, float to, bool lift = true) {
    const ScreenRect r = rect(path);
    const float y = r.y + r.h / 2;
    world.input().touch(3, {r.x + r.w * from, y}, TouchPhase::Began);
    seconds(1.0 / 60);
    // Fractions outside 0 to 1 are allowed and put the finger beyond the track's ends.
    world.input().touch(3, {r.x + r.w * to, y}, TouchPhase::Moved);
    seconds(1.0 / 60);
    // With lift false, finger 3 stays down and the caller must send its Ended touch.
    if (!lift) return;
    world.input().touch(3, {r.x + r.w * to, y}, TouchPhase::Ended);
    seconds(1.0 / 60);
  }
  std::string text(const std::string& path) { return object(path).get_component<UiText>()->text; }
  void toggle(const std::string& name) {
    object("Canvas/Settings/Box/" + name).get_component<SettingSwitch>()->Toggle();
  }
};

TEST_F(PlayerSettingsTest, AVolumeSliderIsHeardAsItMovesAndKeptWhenLetGo) {
  EXPECT_EQ(world.audio().mix(), (AudioMix{1, 1}));
  // Pressing at 0.9 and moving to 0.3 tells the two apart: a mix of 0.3 can only come from the
  // move.
  drag("Canvas/Settings/Box/Effects/Track", 0.9f, 0.3f, /*lift=*/false);
  EXPECT_NEAR(world.audio().mix().effects, 0.3f, 0.01f);
  EXPECT_EQ(world.audio().mix().music, 1);
  EXPECT_FALSE(runtime.prefs().has_key("effects_volume")) << "stored once, when let go";
  // The finger lifts at the screen's corner, far from the track, yet 30 is stored: the lift saves
  // the value last dragged to and doesn't set a new one.
  world.input().touch(3, {0, 0}, TouchPhase::Ended);
  seconds(1.0 / 60);
  EXPECT_EQ(runtime.prefs().get_int("effects_volume"), 30);
  EXPECT_EQ(text("Canvas/Settings/Box/Effects/Value"), "30%");
  // The finger ends two track widths left of the start, and the value stops at 0 instead of going
  // negative.
  drag("Canvas/Settings/Box/Music/Track", 0.5f, -2.0f);  // past the left end: silence
  EXPECT_EQ(runtime.prefs().get_int("music_volume"), 0);

  world.set_audio(nullptr);  // a fresh sink, as a new run has
  enter("LionMission1");
  EXPECT_NEAR(world.audio().mix().effects, 0.3f, 0.001f);
  EXPECT_EQ(world.audio().mix().music, 0);
  // The page is built again, so the slider must take its place from the stored 30, that is 0.3.
  open_settings();
  EXPECT_NEAR(object("Canvas/Settings/Box/Effects/Track").get_component<UiSlider>()->value, 0.3f,
              0.001f);
}

TEST_F(PlayerSettingsTest, InvertedAimTurnsTheViewTheOtherWay) {
  const Vec2 down_drag{0, 10};
  // Measured before the switch is flipped, so the same drag can be compared: equal in size,
  // opposite in sign.
  const float usual = world.input().aim_drag(down_drag).y;
  toggle("InvertAim");
  EXPECT_EQ(runtime.prefs().get_int("invert_aim"), 1);
  EXPECT_TRUE(shown("Canvas/Settings/Box/InvertAim/On"));
  EXPECT_FALSE(shown("Canvas/Settings/Box/InvertAim/Off"));
  EXPECT_EQ(world.input().aim_drag(down_drag).y, -usual);
  // Clears the live flag but not the stored 1, so only reading the store on entering can turn it
  // on again.
  world.input().set_invert_aim(false);  // as a new run starts
  enter("LionMission1");
  EXPECT_TRUE(world.input().invert_aim());
}

TEST_F(PlayerSettingsTest, TheScopedAimIsItsOwnSetting) {
  click("Canvas/Settings/Box/ScopeAim/Faster");
  EXPECT_EQ(runtime.prefs().get_int("scope_sensitivity"), 125);
  EXPECT_EQ(text("Canvas/Settings/Box/ScopeAim/Value"), "125%");
  // The unscoped sensitivity keeps its own key, which the scoped buttons must not write.
  EXPECT_FALSE(runtime.prefs().has_key("aim_sensitivity"));
  enter("LionMission1");
  seconds(1);
  // Unscoped, the multiplier stays 1 despite the stored 125; once the rifle is zooming it becomes
  // 125 / 100 = 1.25.
  EXPECT_EQ(world.input().aim_multiplier(), 1);
  click("Player/HUD/Scope");
  seconds(0.5);
  ASSERT_TRUE(object("Player/ViewCamera/Rifle").get_component<Gun>()->Zooming);
  EXPECT_EQ(world.input().aim_multiplier(), 1.25f);
}

TEST_F(PlayerSettingsTest, LeftHandedPutsFireAndScopeOnTheLeftWhereTheyStillWork) {
  toggle("LeftHanded");
  enter("LionMission1");
  seconds(1);
  const float middle = world.input().screen_width() / 2.0f;
  for (const char* button : {"Player/HUD/Fire", "Player/HUD/Scope"}) {
    // Compares the right edge, so the whole button has to lie in the left half.
    const ScreenRect r = rect(button);
    EXPECT_LT(r.x + r.w, middle) << button;
  }
  const ScreenRect fire = rect("Player/HUD/Fire");
  // A real touch at the button's new place, not a click by path, proves that the area taking
  // touches moved along with the picture.
  world.input().touch(5, {fire.x + fire.w / 2, fire.y + fire.h / 2}, TouchPhase::Began);
  seconds(1.0 / 60);
  world.input().touch(5, {fire.x + fire.w / 2, fire.y + fire.h / 2}, TouchPhase::Ended);
  seconds(1);
  EXPECT_TRUE(platform_log().contains("Terrain")) << "the shot struck the ground ahead";
}

TEST_F(PlayerSettingsTest, AShotBuzzesUnlessVibrationIsOff) {
  enter("LionMission1");
  seconds(1);
  click("Player/HUD/Fire");
  seconds(0.1);
  // One shot gives exactly one buzz of the set length.
  EXPECT_EQ(buzzes, (std::vector<int>{kShotBuzzMs}));
  buzzes.clear();
  // Written while the mission runs, with no scene entered afterwards, so the next shot must
  // already heed it.
  runtime.prefs().set_int("vibration", 0);
  seconds(3);  // the bolt cycles
  click("Player/HUD/Fire");
  seconds(0.1);
  EXPECT_TRUE(buzzes.empty());
}

}  // namespace
}  // namespace veldt::game
