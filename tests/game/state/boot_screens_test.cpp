/*
 * Runs launches and single components frame by frame, then reads back what they left: the active
 * scene, the preferences, the listener volume, the host calls. Most tests boot through the
 * fixture, add the few components they need and step frames; three build their own Runtime,
 * because there the start itself is under test. A scene load or a switch takes effect when a frame
 * runs, so a check made right after the request still sees the old scene or volume.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_text.h"
#include "game/i18n/localization_manager.h"
#include "game/state/change_scene_manager.h"
#include "game/state/load_scene.h"
#include "game/state/music_manager.h"
#include "game/state/quality_switch.h"
#include "tests/game/bridge/bridge_fixture.h"

namespace veldt::testing {
namespace {

// The boot scene, then the screen under test; "Menu" is a stand-in from the fixtures.
class BootScreensTest : public ::testing::Test, public BridgeFixture {
 protected:
  void boot_on(const std::string& channel) {
    boot({.channel = channel, .extra_content = {VELDT_SOURCE_DIR "/tests/game/state/fixtures"}});
  }
  // The load is a request until a frame runs, hence the step before the check. A failed ASSERT_EQ
  // leaves this helper but not the test that called it, so the caller's next lines still run.
  void open(const std::string& scene) {
    world().load_scene(scene);
    frames(1);
    ASSERT_EQ(world().active_scene(), scene);
  }
  PrefsStore& prefs() { return runtime->prefs(); }
};

TEST_F(BootScreensTest, TheHealthScreenFollowsTheChannel) {
  struct Case {
    const char* channel;
    bool advice;  // shown for 3 s of game time; otherwise "Menu" loads at once
    const char* lang;
  };
  for (const Case& c :
       {Case{"none", false, "zh"}, Case{"overseas", false, "en"}, Case{"hwedu", false, "zh"},
        Case{"xiaomi", true, "zh"}, Case{"oppo", true, "zh"}, Case{"hw", true, "zh"}}) {
    SCOPED_TRACE(c.channel);
    boot_on(c.channel);
    // Stores the opposite of the expected language, so the check below passes only if the launch
    // really wrote the key: "overseas" expects "en" and starts from "zh". The std::string makes
    // this a comparison of text; two const char* would compare addresses.
    prefs().set_string("lang", c.lang == std::string("en") ? "zh" : "en");  // reset every launch
    // Stopped before the scene opens, so that no game time is counted towards the advice yet.
    world().time().time_scale = 0;
    open("health");
    SceneObject* panel = world().find_path("Canvas/HealthPanel");
    EXPECT_EQ(panel->active_self(), c.advice);
    EXPECT_EQ(prefs().get_string("lang"), c.lang);
    // Without advice this one frame is enough to reach "Menu", even with game time stopped.
    frames(1);
    if (!c.advice) {
      EXPECT_EQ(world().active_scene(), "Menu");
      continue;
    }
    // Paused, the advice waits for game time to run.
    seconds(5);
    EXPECT_EQ(world().active_scene(), "health");
    world().time().time_scale = 1;
    // The 5 paused seconds count for nothing: 2.9 s of running time is still short of the 3 s, and
    // the next 0.2 s makes 3.1 and passes it.
    seconds(2.9);
    EXPECT_EQ(world().active_scene(), "health");
    seconds(0.2);
    EXPECT_EQ(world().active_scene(), "Menu");
  }
}

TEST_F(BootScreensTest, TheAdviceShowsItsLocalizedLabels) {
  boot_on("xiaomi");
  open("health");
  frames(1);
  const std::string title =
      world().find_path("Canvas/HealthPanel/Title")->get_component<UiText>()->text;
  EXPECT_EQ(title, "健康游戏忠告");
  const std::string advice =
      world().find_path("Canvas/HealthPanel/Advice")->get_component<UiText>()->text;
  // Three line breaks make four lines of advice. Counting bytes works here because '\n' never
  // occurs inside a multi-byte UTF-8 character.
  EXPECT_EQ(std::count(advice.begin(), advice.end(), '\n'), 3);
  auto calls = host_calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "changeState 0"),
            calls.end());  // the screen reports itself
}

TEST_F(BootScreensTest, TheStartUpHookOpensHealthOncePerProcess) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.channel = "xiaomi";
  options.extra_content = {VELDT_SOURCE_DIR "/tests/game/state/fixtures"};
  Runtime rt(options);
  rt.start("boot");
  EXPECT_EQ(rt.world().active_scene(), "boot");
  // start() leaves "boot" active; the hook's load arrives with the first frame.
  rt.run_frames(1);
  EXPECT_EQ(rt.world().active_scene(), "health");
  // 182 frames: 3 s of advice at 60 frames a second, and two more for the change of scene.
  rt.run_frames(3 * 60 + 2);
  EXPECT_EQ(rt.world().active_scene(), "Menu");
  rt.world().load_scene("health");
  rt.run_frames(3 * 60 + 2);
  EXPECT_EQ(rt.world().active_scene(), "Menu");  // back, and not sent to "health" again
}

// The shipped launch: boot, health, menu. The key is reset before any label asks for a text.
TEST_F(BootScreensTest, ARelaunchStartsInTheChannelsLanguageWhateverTheLastRunChose) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.channel = "hw";
  Runtime rt(options);
  // Stored before start(), so that the launch finds a leftover choice that differs from the "zh"
  // expected of this channel.
  rt.prefs().set_string("lang", "en");  // chosen in the menu last run
  rt.start("boot");
  // Five frames are far fewer than the 3 s of advice, so the language must be right before the
  // menu is reached.
  rt.run_frames(5);
  EXPECT_EQ(game::LocalizationManager::GetInstance()->language, "zh");
  EXPECT_EQ(rt.prefs().get_string("lang"), "zh");
}

TEST_F(BootScreensTest, TheHookLeavesAFirstHealthSceneAlone) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.channel = "xiaomi";
  Runtime rt(options);
  rt.start("health");
  // 60 frames stay below the 3 s of advice, so "health" must still be active; the load_pending()
  // check then shows that the hook has not queued a second load of it.
  rt.run_frames(60);
  EXPECT_EQ(rt.world().active_scene(), "health");
  EXPECT_FALSE(rt.world().load_pending());
}

TEST_F(BootScreensTest, TheSoundSwitchAppliesTheStoredKeyEveryFrame) {
  boot_on("none");
  SceneObject* on = world().create_object("MusicOn");
  SceneObject* off = world().create_object("MusicOff");
  auto* music = world().create_object("Music")->add_component<game::MusicManager>();
  music->music_on = on;
  music->music_off = off;
  // Read before any frame has run: adding the component is enough to put the default in the store.
  EXPECT_EQ(prefs().get_int("music"), 1);  // a fresh install plays with sound
  frames(1);
  EXPECT_EQ(world().audio().listener_volume(), 1);
  EXPECT_TRUE(on->active_self());
  EXPECT_FALSE(off->active_self());

  music->setMusic(0);
  EXPECT_EQ(world().audio().listener_volume(), 1);  // the next frame applies it
  frames(1);
  EXPECT_EQ(world().audio().listener_volume(), 0);
  EXPECT_FALSE(on->active_self());
  EXPECT_TRUE(off->active_self());

  // Another writer of the volume is overruled on the next frame.
  world().audio().set_listener_volume(1);
  frames(1);
  EXPECT_EQ(world().audio().listener_volume(), 0);

  // 2 (a button configured with it) changes nothing.
  music->setMusic(2);
  // Neither 0 nor 1, so a write of either volume by the manager would show. The two objects keep
  // the state that the earlier 0 gave them.
  world().audio().set_listener_volume(0.5f);
  frames(3);
  EXPECT_EQ(prefs().get_int("music"), 2);
  EXPECT_EQ(world().audio().listener_volume(), 0.5f);
  EXPECT_FALSE(on->active_self());
  EXPECT_TRUE(off->active_self());
}

TEST_F(BootScreensTest, AStoredSwitchIsKeptWhenTheManagerWakes) {
  boot_on("none");
  // Stored before the component exists: a 0 the player chose must not be taken for a missing key
  // and replaced by the default 1.
  prefs().set_int("music", 0);
  world().create_object("Music")->add_component<game::MusicManager>();
  frames(1);
  EXPECT_EQ(prefs().get_int("music"), 0);
  EXPECT_EQ(world().audio().listener_volume(), 0);
}

TEST_F(BootScreensTest, TheLoadingSequenceRunsOnRealTimeWhilePaused) {
  boot_on("none");
  world().time().time_scale = 0;
  SceneObject* panel = world().create_object("LoadingPanel");
  panel->set_active(false);
  world().create_object("Loader")->add_component<game::LoadScene>()->LoadingPanel = panel;
  // The checks close in on two moments: the panel is hidden at 2.45 s and shown at 2.55 s, "boot"
  // is still active at 4.95 s and "Menu" at 5.05 s. With time_scale at 0, a wait on game time
  // would never end.
  seconds(2.45);
  EXPECT_FALSE(panel->active_self());
  seconds(0.1);
  EXPECT_TRUE(panel->active_self());
  seconds(2.4);
  EXPECT_EQ(world().active_scene(), "boot");
  seconds(0.1);
  EXPECT_EQ(world().active_scene(), "Menu");
}

TEST_F(BootScreensTest, EachActivationReportsTheScreenToTheHost) {
  boot_on("none");
  SceneObject* screen = world().create_object("Screen");
  screen->add_component<game::ChangeSceneManager>()->index = 7;  // enabled with index 0
  screen->set_active(false);
  screen->set_active(true);
  // The whole list is compared, so switching the object off must report nothing.
  EXPECT_EQ(host_calls(), (std::vector<std::string>{"changeState 0", "changeState 7"}));
}

TEST_F(BootScreensTest, ThePictureSwitchShowsTheStoredQualityAndStoresOnlyHighOrLow) {
  boot_on("none");
  SceneObject* high = world().create_object("QualityHigh");
  SceneObject* low = world().create_object("QualityLow");
  auto* quality = world().create_object("Quality")->add_component<game::QualitySwitch>();
  quality->high = high;
  quality->low = low;
  frames(1);
  EXPECT_FALSE(prefs().has_key("quality"));  // not chosen yet: shown as High, stored by no one
  EXPECT_TRUE(high->active_self());
  EXPECT_FALSE(low->active_self());

  quality->setQuality(0);
  frames(1);
  EXPECT_EQ(prefs().get_int("quality"), 0);
  EXPECT_FALSE(high->active_self());
  EXPECT_TRUE(low->active_self());

  // Unlike the sound switch, which stores a 2 as given, this one ignores a value other than 0 or
  // 1: the key keeps its 0.
  quality->setQuality(7);
  frames(1);
  EXPECT_EQ(prefs().get_int("quality"), 0);
  quality->setQuality(1);
  frames(1);
  EXPECT_TRUE(high->active_self());
}

}  // namespace
}  // namespace veldt::testing
