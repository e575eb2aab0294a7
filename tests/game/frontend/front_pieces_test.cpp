// The menu's smaller pieces: the unlock-all panel, the numbered level buttons and the pulse.

#include <string>
#include <vector>

#include "engine/anim/animator_rig.h"
#include "engine/res/resources.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/button_scale_eff.h"
#include "game/frontend/controls_text.h"
#include "game/frontend/level_select_btn.h"
#include "game/i18n/localization_manager.h"
#include "game/i18n/localization_text.h"
#include "game/state/game_data_manager.h"
#include "game/state/keys.h"
#include "tests/game/frontend/game_fixture.h"

namespace veldt::testing {
namespace {

namespace keys = game::keys;

// Thirteen of the fourteen lock keys are open and only Selection13 is missing. The list is a
// namespace-scope variable, so its backing array lives as long as the program and the list can be
// passed by value to enter().
std::initializer_list<std::pair<std::string, int>> kAllButLast = {
    {"Selection0", 1},  {"Selection1", 1},  {"Selection2", 1}, {"Selection3", 1}, {"Selection4", 1},
    {"Selection5", 1},  {"Selection6", 1},  {"Selection7", 1}, {"Selection8", 1}, {"Selection9", 1},
    {"Selection10", 1}, {"Selection11", 1}, {"Selection12", 1}};

class UnlockPanel : public GameFixture {
 protected:
  const std::string panel = "Canvas/UnlockPanel";
  // Takes the name of a button inside the panel's Box. A failed ASSERT here marks the test as
  // failed but returns only from this helper, so the calling test carries on.
  void click(const std::string& button) {
    ASSERT_TRUE(component<UiButton>(panel + "/Box/" + button)->click()) << button;
  }
};

TEST_F(UnlockPanel, HidesItselfWhenEveryMissionIsOpen) {
  enter("Menu", {}, kAllButLast);
  EXPECT_TRUE(find(panel)->active_self());
  prefs().set_int("Selection13", 1);
  // The menu is loaded again so that the panel judges the store afresh, now with the fourteenth
  // key set.
  world().load_scene("Menu");
  frames(1);
  EXPECT_FALSE(find(panel)->active_self());
}

TEST_F(UnlockPanel, OneVideoUnlocksAllFourteenKeys) {
  enter("Menu");
  click("Unlock");
  frames(1);
  // A frame after the click the store is still untouched: the reward writes the keys, not the
  // request.
  EXPECT_FALSE(prefs().has_key("Selection0"));
  watch_video();
  for (int i = 0; i < keys::kLockCount; ++i) EXPECT_EQ(prefs().get_int(keys::Selection(i)), 1) << i;
  EXPECT_TRUE(find(panel + "/Box/Done")->active_self());
  EXPECT_FALSE(find(panel + "/Box/Unlock")->active_self());
  // The showing menu refreshes its locks only when it reloads.
  EXPECT_TRUE(find("Canvas/MissionSelect/Mission2/Lock")->active_self());
}

TEST_F(UnlockPanel, CloseHidesAndGoToMissionsReopensTheMenuOnMissionSelect) {
  enter("Menu");
  click("Close");
  EXPECT_FALSE(find(panel)->active_self());
  // Close only deactivates the panel and does not destroy it, so it can be shown again to try the
  // other button.
  find(panel)->set_active(true);
  click("ToMissions");
  // The flag is set during the click, before the menu loads. The menu that comes up in the next
  // frame reads it and opens on mission select in place of the title.
  EXPECT_TRUE(game::GameDataManager::Instance()->isUnlock);
  frames(1);
  EXPECT_TRUE(find("Canvas/MissionSelect")->active_self());
  EXPECT_FALSE(find("Canvas/Title")->active_self());
}

class LevelButtons : public GameFixture {
 protected:
  // Sets the stored unlock level before the menu loads, then shows the numbered levels and gives
  // their buttons one frame before a test looks at them.
  void open(BridgeOptions options, int unlock_level) {
    enter("Menu", options, {{keys::kUnlockLevel, unlock_level}});
    find("Canvas/NumberedLevels")->set_active(true);
    frames(1);
  }
  SceneObject* level(int n) { return find("Canvas/NumberedLevels/Level" + std::to_string(n)); }
  void press(int n) { ASSERT_TRUE(level(n)->get_component<UiButton>()->click()); }
};

TEST_F(LevelButtons, ShowTheirNumberAndALockThatFollowsTheStore) {
  // A level is open when its number is no higher than the stored unlock level: with 2, levels 1
  // and 2 are open and 3 is locked.
  open({}, 2);
  EXPECT_EQ(level(3)->find_child("Num")->get_component<UiText>()->text, "3");
  EXPECT_FALSE(level(1)->find_child("Lock")->active_self());
  EXPECT_FALSE(level(2)->find_child("Lock")->active_self());
  EXPECT_TRUE(level(3)->find_child("Lock")->active_self());
  prefs().set_int(keys::kUnlockLevel, 3);
  frames(2);  // a physics step
  EXPECT_FALSE(level(3)->find_child("Lock")->active_self());
  // Lowering the stored level brings a lock back, so the image follows the store in both
  // directions.
  prefs().set_int(keys::kUnlockLevel, 1);
  frames(2);
  EXPECT_TRUE(level(2)->find_child("Lock")->active_self());
}

// The menu keeps the time scale it finds, so after a result screen no physics step runs.
TEST_F(LevelButtons, LocksAreRightAtOnceInAFrozenMenu) {
  open({}, 3);
  // Frozen before the reload, so the new buttons never get a physics step. Level 3 open and level
  // 4 locked must come from their activation alone.
  world().time().time_scale = 0;
  world().load_scene("Menu");
  frames(1);
  find("Canvas/NumberedLevels")->set_active(true);
  frames(1);
  EXPECT_FALSE(level(3)->find_child("Lock")->active_self());
  EXPECT_TRUE(level(4)->find_child("Lock")->active_self());
}

TEST_F(LevelButtons, LevelOneRepairsAZeroUnlockLevel) {
  open({}, 0);
  // No button was pressed: showing the levels is enough to replace the 0 with 1. Otherwise level 1
  // would lie above the unlock level and be locked too.
  EXPECT_EQ(prefs().get_int(keys::kUnlockLevel), 1);
}

TEST_F(LevelButtons, AnOpenLevelLoadsItsNumberedSceneAndRemembersIt) {
  open({}, 3);
  press(3);
  frames(1);
  EXPECT_EQ(prefs().get_int(keys::kCurrentLevel), 3);
  // "3" is an alias that goes on to the mission's own scene, by its briefing.
  EXPECT_EQ(world().active_scene(), "3");
  frames(1);
  EXPECT_EQ(world().active_scene(), "Briefing");
  ASSERT_TRUE(component<UiButton>("BriefingUI/Tap")->click());
  frames(1);
  EXPECT_EQ(world().active_scene(), "level3gameplay");
}

TEST_F(LevelButtons, BareNumberScenesAliasTheirMissions) {
  const std::vector<std::pair<int, const char*>> aliases = {
      {1, "LionMission1"},    {2, "level2gameplay"},   {8, "level8gameplay"},
      {9, "level9gameplay"},  {10, "level10gameplay"}, {11, "level11gameplay"},
      {12, "level12gameplay"}};
  for (const auto& [n, scene] : aliases) {
    enter(std::to_string(n));
    // enter() has already run one frame and checked that the bare number is the active scene, so
    // this second frame is the alias moving on.
    frames(1);
    EXPECT_EQ(world().active_scene(), scene) << n;
  }
}

TEST_F(LevelButtons, AnAliasOfAMissingSceneGoesBackToTheMenu) {
  // A scene no content folder has, whatever missions the records add.
  stub_scene(
      "12",
      R"({"objects": [{"name": "Alias", "components": [{"type": "LevelAlias", "scene": "noSuchScene"}]}]})");
  enter("12");
  EXPECT_TRUE(logged("12: LevelAlias: no scene \"noSuchScene\", back to the menu"));
  frames(1);
  EXPECT_EQ(world().active_scene(), "Menu");
}

TEST_F(LevelButtons, ALockedLevelOffersTheNextOneForAVideoOrSaysWhy) {
  struct Case {
    int level;
    bool rewards;
    const char* language;
    const char* tip;  // null: a video is asked for
  };
  const std::vector<Case> cases = {
      {3, true, "en", "Please unlock the previous level first"},
      {3, true, "zh", "请先解锁之前的关卡"},
      {3, false, "en", "Levels have not been unlocked"},
      {2, false, "zh", "关卡还未解锁"},
      {2, false, "fr", "Levels have not been unlocked"},
      {2, true, "en", nullptr},
  };
  for (const Case& c : cases) {
    BridgeOptions options;
    options.rewards = c.rewards;
    // With unlock level 1, level 2 is the next one and level 3 is too far ahead. A video is
    // offered only for level 2 with rewards on. With rewards off the tip is the same for both
    // levels, and "fr" gets the English text.
    open(options, 1);
    // Set after the menu is up, so the tip's language must be picked when the button is pressed.
    game::LocalizationManager::GetInstance()->language = c.language;
    press(c.level);
    frames(1);
    EXPECT_EQ(world().active_scene(), "Menu");
    EXPECT_EQ(host()->video_pending(), c.tip == nullptr) << c.level << " " << c.language;
    std::vector<std::string> tips =
        c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{};
    EXPECT_EQ(host()->toasts(), tips) << c.level << " " << c.language;
  }
}

TEST_F(LevelButtons, TheVideoOpensTheNextLevel) {
  open({}, 1);
  press(2);
  // Marked between the press and the video, so the line checked below must come from the payment.
  mark();
  watch_video();
  EXPECT_TRUE(logged("解锁新关卡"));
  EXPECT_EQ(prefs().get_int(keys::kUnlockLevel), 2);
  frames(2);
  EXPECT_FALSE(level(2)->find_child("Lock")->active_self());
  EXPECT_EQ(world().active_scene(), "Menu");  // the player presses again to start
}

// Every "main" of a result panel leaves the menu at TimeScale 0, where no physics step runs.
TEST_F(LevelButtons, APaidUnlockShowsInAFrozenMenu) {
  open({}, 1);
  world().time().time_scale = 0;
  press(2);
  // Runs a single frame at time scale 0, so the reward itself has to refresh the lock without a
  // physics step.
  watch_video();
  EXPECT_FALSE(level(2)->find_child("Lock")->active_self());
}

// The pulse on a button of its own, in a scene built by the test.
class Pulse : public GameFixture {
 protected:
  // Builds the object inactive, so the rig and both bounds are in place before activation.
  // Activation is when the pulse checks its bounds and chooses between stepping by code and the
  // animation.
  game::ButtonScaleEff* make(float start, float end) {
    SceneObject* o = world().create_object("PulseButton");
    o->set_active(false);
    rig = o->add_component<AnimatorRig>();
    auto* pulse = o->add_component<game::ButtonScaleEff>();
    pulse->scaleStartValue = start;
    pulse->scaleEndValue = end;
    o->set_active(true);
    return pulse;
  }
  float x() { return rig->object().local_scale().x; }
  // Set by make(), which therefore has to run before x().
  AnimatorRig* rig = nullptr;
};

TEST_F(Pulse, RunsByCodeBetweenItsBoundsWhileTheGameRuns) {
  enter("Menu");
  auto* pulse = make(1.0f, 1.4f);
  EXPECT_NEAR(x(), 1.01f, 1e-4);  // the first step runs at once
  EXPECT_FALSE(rig->enabled());
  EXPECT_TRUE(rig->unscaled_time);
  EXPECT_EQ(rig->controller, game::ButtonScaleEff::kController);
  frames(10);  // one step per 1/60 s frame: each 0.015 s wait is over by the next frame
  // The first step left the scale at 1.01, and ten more of 0.01 bring it to 1.11.
  EXPECT_NEAR(x(), 1.11f, 1e-3);
  float top = 0;
  // From 1.11 to 1.4 is about 29 steps of 0.01, so 120 frames are enough to pass the top. The
  // tolerance below allows the peak to miss the bound by up to two steps.
  for (int i = 0; i < 120; ++i) {
    frames(1);
    top = std::max(top, x());
  }
  EXPECT_NEAR(top, 1.4f, 0.025f);
  EXPECT_GE(x(), 0.99f);
  EXPECT_TRUE(pulse->is_active_and_enabled());
  EXPECT_FALSE(rig->enabled());
}

TEST_F(Pulse, HandsOverToTheAnimationWhenTheGameIsFrozen) {
  enter("Menu");
  world().time().time_scale = 0;
  make(1.0f, 1.4f);
  // With time stopped, activation takes no step of its own: the scale stays at the start value and
  // the rig is enabled instead.
  EXPECT_EQ(x(), 1.0f);
  EXPECT_TRUE(rig->enabled());
  frames(18);  // 0.3 real seconds into the unscaled pulse
  EXPECT_GT(x(), 1.05f);
  // Stays with the animation when time runs again, until the next activation.
  world().time().time_scale = 1;
  frames(5);
  EXPECT_TRUE(rig->enabled());
  // Switching the object off and on makes the pulse choose again. Time runs now, so the code takes
  // over and the rig is disabled.
  rig->object().set_active(false);
  rig->object().set_active(true);
  EXPECT_FALSE(rig->enabled());
}

TEST_F(Pulse, AMissingControllerIsLoggedAndTheCodePulseRunsOn) {
  enter("Menu");
  // Done only after the menu has loaded, because the load needs the content roots as well.
  resources().clear_roots();  // no content: the controller cannot be found
  mark();
  make(1.0f, 1.4f);
  EXPECT_TRUE(
      logged("PulseButton: ButtonScaleEff: no animation controller "
             "\"My/Animations/Controller/ButtonScale\""));
  EXPECT_EQ(rig->controller_data(), nullptr);
  frames(3);
  // The first step to 1.01 and three more of 0.01 give 1.04, so the missing controller does not
  // stop the stepping.
  EXPECT_NEAR(x(), 1.04f, 1e-3);
}

TEST_F(Pulse, BadBoundsAreReset) {
  enter("Menu");
  mark();
  // The start lies above the end, so activation replaces both values with 1.0 and 1.4 rather than
  // swapping them.
  auto* pulse = make(1.2f, 1.1f);
  EXPECT_TRUE(logged("缩放参数错误，请重新设置"));
  EXPECT_EQ(pulse->scaleStartValue, 1.0f);
  EXPECT_EQ(pulse->scaleEndValue, 1.4f);
}

// The how-to page names the controls of the device in hand: the touch areas, until the player
// is seen to have a mouse.
TEST_F(UnlockPanel, TheHowToTellsTheControlsOfTheDeviceInHand) {
  enter("Menu");
  SceneObject* o = world().create_object("Controls");
  auto* text = o->add_component<UiText>();
  o->add_component<game::LocalizationText>();
  auto* controls = o->add_component<game::ControlsText>();
  controls->touchKey = "menu_help_touch";
  controls->mouseKey = "menu_help_mouse";
  // The string table writes line breaks as "@@" while the shown text has real newlines, so the
  // expected value is converted first. Each replacement removes one marker and adds none, which
  // ends the loop.
  auto table = [](const char* key) {
    std::string t = *game::LocalizationManager::GetInstance()->GetValue(key);
    for (size_t at; (at = t.find("@@")) != std::string::npos;) t.replace(at, 2, "\n");
    return t;
  };
  frames(2);
  EXPECT_EQ(text->text, table("menu_help_touch"));
  // The text is already showing the touch controls; it must change in place, without a reload.
  world().input().note_mouse();
  frames(2);
  EXPECT_EQ(text->text, table("menu_help_mouse"));
}

// The settings page steps the aim sensitivity, stores it and shows it; the player's turn
// follows at once.
TEST_F(UnlockPanel, TheSettingsPageStepsTheAimSensitivity) {
  enter("Menu");
  find("Canvas/Settings")->set_active(true);
  frames(1);
  const std::string row = "Canvas/Settings/Box/Aim";
  EXPECT_EQ(component<UiText>(row + "/Value")->text, "100%");
  ASSERT_TRUE(component<UiButton>(row + "/Faster")->click());
  ASSERT_TRUE(component<UiButton>(row + "/Faster")->click());
  // Two presses take 100 to 150, so one step is 25. The store keeps whole percent, while the input
  // uses the factor 1.5.
  EXPECT_EQ(prefs().get_int(keys::kAimSensitivity), 150);
  EXPECT_EQ(component<UiText>(row + "/Value")->text, "150%");
  EXPECT_FLOAT_EQ(world().input().aim_sensitivity(), 1.5f);
  // Five presses are enough to go from 150 to 25; the other five show that the value stops there.
  for (int i = 0; i < 10; ++i) component<UiButton>(row + "/Slower")->click();
  EXPECT_EQ(prefs().get_int(keys::kAimSensitivity), 25);  // the lower bound
}

}  // namespace
}  // namespace veldt::testing
