/*
 * Drives the menu scene's controller on the simulated host and checks which pages it shows, which
 * scene it loads and what it stores. Each menu test opens the scene with chosen "Selection"
 * values, calls handlers or clicks the scene's buttons, then steps frames so that loads and
 * rewards take effect. Lock index i belongs to mission i + 2, because mission 1 has no lock. The
 * stored values, the lock images and the GameDataManager record can differ for a while, and
 * several tests depend on which of them a handler reads. The LinkOpener tests run without a booted
 * game.
 */
#include "game/frontend/mainmenu.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/res/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/link_opener.h"
#include "game/state/game_data_manager.h"
#include "game/state/keys.h"
#include "game/state/missions.h"
#include "tests/game/frontend/game_fixture.h"

namespace veldt::testing {
namespace {

using game::GameDataManager;
namespace keys = game::keys;

// The shipped menu scene, its controller and its lock images.
class MainMenu : public GameFixture {
 protected:
  // The keys are stored before the scene loads, so the controller's first refresh of the lock
  // images already sees them. Each call boots again, which lets a test go back to the menu after a
  // mission has loaded.
  void open_menu(std::initializer_list<std::pair<std::string, int>> keys = {}) {
    enter("Menu", {}, keys);
    menu = component<game::mainmenu>("Menu");
    ASSERT_NE(menu, nullptr);
  }
  // Lock image of mission k, as the player sees it.
  bool lock_shows(int mission) {
    // Reads the image's own flag, not that of its parents, so a lock can be checked while the
    // mission-select page is still hidden.
    return find("Canvas/MissionSelect/Mission" + std::to_string(mission) + "/Lock")->active_self();
  }
  bool shows(const std::string& path) { return find(path)->active_self(); }
  // Presses start and lets the load happen.
  std::string start_mission() {
    // The load takes effect in the frame that follows, so the scene is read only after it. A
    // refused start returns "Menu".
    menu->GameStart();
    frames(1);
    return world().active_scene();
  }

  // Set by open_menu() to the controller of the scene just entered. A test that has loaded a
  // mission calls open_menu() again before it uses this pointer.
  game::mainmenu* menu = nullptr;
  // The record of the runtime in use (one per runtime).
  GameDataManager* data() { return GameDataManager::Instance(); }
};

// On an empty store the number of locks is one less than the number of missions: a chain of 12 has
// 11 locks, for missions 2 to 12.
TEST_F(MainMenu, FirstLaunchLocksEveryMissionButTheFirst) {
  open_menu();
  const int chain = game::missions().size();
  ASSERT_EQ(int(menu->lockbtn.size()), chain - 1);
  for (int k = 2; k <= chain; ++k) EXPECT_TRUE(lock_shows(k)) << "mission " << k;
  EXPECT_TRUE(shows("Canvas/Title"));
  EXPECT_FALSE(shows("Canvas/MissionSelect"));

  // Runs over every lock index, 0 to 10 for a chain of 12. A locked choice must neither open the
  // mission panel nor leave anything behind that GameStart would load.
  for (int i = 0; i <= chain - 2; ++i) {
    menu->LevelOpen(i);
    EXPECT_FALSE(menu->mission->active_self()) << "lock index " << i;
    EXPECT_EQ(start_mission(), "Menu") << "lock index " << i;
  }
  menu->level1();
  EXPECT_TRUE(menu->mission->active_self());
  // Before the start this field holds the chosen lock index, and mission 1, which has none, is
  // marked with 10.
  EXPECT_EQ(data()->namber, 10);
  EXPECT_EQ(start_mission(), "LionMission1");
}

// Lock index 10 and mission 1's marker are the same number; the choice tells them apart.
TEST_F(MainMenu, MissionTwelvesCellStartsMissionTwelveAndMissionOnesCellMissionOne) {
  // Selection10 unlocks mission 12, as 10 + 2 = 12.
  open_menu({{"Selection10", 1}});
  menu->LevelOpen(10);
  EXPECT_TRUE(menu->mission->active_self());
  EXPECT_EQ(start_mission(), "level12gameplay");
  EXPECT_EQ(data()->namber, 12);

  open_menu({{"Selection10", 1}});
  // Both calls leave the same number in the record, so only a controller that also remembers the
  // kind of choice can let the later one, mission 1, win.
  menu->LevelOpen(10);
  menu->level1();
  EXPECT_EQ(start_mission(), "LionMission1");
}

TEST_F(MainMenu, AnUnlockedMissionOpensItsPanelAndStartsWithTheMissionNumber) {
  open_menu({{"Selection0", 1}});
  EXPECT_FALSE(lock_shows(2));
  EXPECT_TRUE(lock_shows(3));
  menu->LevelOpen(0);
  EXPECT_TRUE(menu->mission->active_self());
  // A leftover from another mission, planted after the choice. The 0 expected below can then only
  // have been written by the start itself.
  data()->index = 5;
  EXPECT_EQ(start_mission(), "level2gameplay");
  EXPECT_EQ(data()->namber, 2);  // the mission number now, not the lock index
  EXPECT_EQ(data()->index, 0);   // the mission's own lock index, whatever was played before
}

// Only the value 1 unlocks: a 2 keeps the lock and refuses the start.
TEST_F(MainMenu, OnlyOneCountsAsUnlocked) {
  // Selection1, 2 and 3 belong to missions 3, 4 and 5, so the stored 2 and -1 both keep their
  // locks and only mission 5 opens.
  open_menu({{"Selection1", 2}, {"Selection2", -1}, {"Selection3", 1}});
  EXPECT_TRUE(lock_shows(3));
  EXPECT_TRUE(lock_shows(4));
  EXPECT_FALSE(lock_shows(5));
  menu->LevelOpen(1);
  EXPECT_EQ(start_mission(), "Menu");
}

TEST_F(MainMenu, MissionSelectIndexSevenAndTheOldButtonBothStartMission9) {
  open_menu({{"Selection7", 1}});
  menu->LevelOpen(7);
  EXPECT_EQ(start_mission(), "level9gameplay");
  EXPECT_EQ(data()->namber, 9);

  open_menu({{"Selection7", 1}});
  // The old button needs no GameStart: it loads the mission itself, and one frame later the scene
  // has changed. Index 7 gives mission 7 + 2 = 9 on both routes.
  menu->level9();
  frames(1);
  EXPECT_EQ(world().active_scene(), "level9gameplay");
  EXPECT_EQ(data()->index, 7);
}

TEST_F(MainMenu, OldStyleButtonsFollowTheLockImagesNotTheStore) {
  struct Case {
    std::function<void(game::mainmenu&)> press;
    int lock_index;
    const char* scene;
  };
  // In each row the lock index is the level number less 2, from level2 with 0 to level10 with 8.
  const std::vector<Case> cases = {
      {[](game::mainmenu& m) { m.level2(); }, 0, "level2gameplay"},
      {[](game::mainmenu& m) { m.level3(); }, 1, "level3gameplay"},
      {[](game::mainmenu& m) { m.level4(); }, 2, "level4gameplay"},
      {[](game::mainmenu& m) { m.level5(); }, 3, "level5gameplay"},
      {[](game::mainmenu& m) { m.level6(); }, 4, "level6gameplay"},
      {[](game::mainmenu& m) { m.level7(); }, 5, "level7gameplay"},
      {[](game::mainmenu& m) { m.level8(); }, 6, "level8gameplay"},
      {[](game::mainmenu& m) { m.level9(); }, 7, "level9gameplay"},
      {[](game::mainmenu& m) { m.level10(); }, 8, "level10gameplay"},
  };
  for (const Case& c : cases) {
    open_menu();
    // Unlocked in the store after the last refresh: the image still shows, nothing starts.
    prefs().set_int(keys::Selection(c.lock_index), 1);
    c.press(*menu);
    frames(1);
    EXPECT_EQ(world().active_scene(), "Menu") << c.scene;
    // UpdateUnlock brings the lock images in line with the store. The press before and the press
    // after are identical, so the image alone explains why the first was refused.
    menu->UpdateUnlock();
    c.press(*menu);
    frames(1);
    EXPECT_EQ(world().active_scene(), c.scene);
    EXPECT_EQ(data()->index, c.lock_index);
  }
}

// UnlockOpen writes 1 only where the key is absent or 0, while OnLevelLock overwrites whatever is
// there. Both must wait until the video has been paid.
TEST_F(MainMenu, RewardedUnlocksWriteOnlyAfterTheVideo) {
  struct Case {
    const char* name;
    std::function<void(game::mainmenu&, int)> unlock;
    int stored;  // -100: no key
    int after;
  };
  const std::vector<Case> cases = {
      {"UnlockOpen over no key", [](game::mainmenu& m, int i) { m.UnlockOpen(i); }, -100, 1},
      {"UnlockOpen over 0", [](game::mainmenu& m, int i) { m.UnlockOpen(i); }, 0, 1},
      {"UnlockOpen over 2 writes nothing", [](game::mainmenu& m, int i) { m.UnlockOpen(i); }, 2, 2},
      {"OnLevelLock over 2 overwrites", [](game::mainmenu& m, int i) { m.OnLevelLock(i); }, 2, 1},
      {"OnLevelLock over no key", [](game::mainmenu& m, int i) { m.OnLevelLock(i); }, -100, 1},
  };
  for (const Case& c : cases) {
    // The last case expects no key although earlier cases wrote one, so the test relies on each
    // boot starting with fresh preferences.
    if (c.stored == -100)
      open_menu();
    else
      open_menu({{"Selection4", c.stored}});
    // Opens mission select first, so that the page check at the end can notice an unlock that
    // switches pages.
    menu->play();
    c.unlock(*menu, 4);
    // The video is still pending during these frames, so neither the store nor the lock of mission
    // 6 (index 4) may change yet.
    frames(2);
    EXPECT_EQ(prefs().has_key("Selection4"), c.stored != -100) << c.name;
    EXPECT_TRUE(lock_shows(6)) << c.name;
    watch_video();
    EXPECT_EQ(prefs().get_int("Selection4"), c.after) << c.name;
    // The image goes only when the value ends as 1. Where UnlockOpen leaves the 2 in place,
    // mission 6 stays locked although the video was paid.
    EXPECT_EQ(lock_shows(6), c.after != 1) << c.name;
    // Neither changes the page or starts the mission.
    EXPECT_TRUE(shows("Canvas/MissionSelect")) << c.name;
    EXPECT_FALSE(menu->mission->active_self()) << c.name;
  }
}

TEST_F(MainMenu, AClosedVideoUnlocksNothing) {
  open_menu();
  menu->OnLevelLock(3);
  // Closing ends the video without a reward. The two frames after it give a wrongly sent reward
  // time to arrive before the store is checked.
  ASSERT_TRUE(host()->close());
  frames(2);
  EXPECT_FALSE(prefs().has_key("Selection3"));
  EXPECT_TRUE(lock_shows(5));
}

TEST_F(MainMenu, PagesSwitchAsTheButtonsSay) {
  open_menu();
  SceneObject* settings = menu->Settingpanel;
  menu->play();
  EXPECT_FALSE(shows("Canvas/Title"));
  EXPECT_TRUE(shows("Canvas/MissionSelect"));
  // back leaves no page showing; BackMenu returns to the title page.
  menu->back();
  EXPECT_FALSE(shows("Canvas/Title"));
  EXPECT_FALSE(shows("Canvas/MissionSelect"));
  menu->play();
  menu->BackMenu();
  EXPECT_TRUE(shows("Canvas/Title"));
  EXPECT_FALSE(shows("Canvas/MissionSelect"));
  // Settings open over the title page (a scene button); back closes them and keeps the title.
  settings->set_active(true);
  menu->back();
  EXPECT_FALSE(settings->active_self());
  EXPECT_TRUE(shows("Canvas/Title"));
}

TEST_F(MainMenu, BackFromTheUnlockPanelOpensOnMissionSelectOnce) {
  open_menu();
  // The flag sits in the record, which outlives the scene load. The menu reads it once on opening
  // and clears it, so the second load shows the title page again.
  data()->isUnlock = true;
  world().load_scene("Menu");
  frames(1);
  EXPECT_FALSE(shows("Canvas/Title"));
  EXPECT_TRUE(shows("Canvas/MissionSelect"));
  EXPECT_FALSE(data()->isUnlock);
  world().load_scene("Menu");
  frames(1);
  EXPECT_TRUE(shows("Canvas/Title"));
}

TEST_F(MainMenu, SoundToggleStartsFromTheScenesState) {
  open_menu();
  // The toggle and the volume are set to disagree. The first press leaves the volume at 1 and
  // flips only the toggle, which shows that the toggle decides and not the volume heard.
  menu->toggle = false;
  world().audio().set_listener_volume(1);
  menu->setting();
  EXPECT_EQ(world().audio().listener_volume(), 1.0f);
  EXPECT_TRUE(menu->toggle);
  menu->setting();
  EXPECT_EQ(world().audio().listener_volume(), 0.0f);
  EXPECT_FALSE(menu->toggle);
  EXPECT_EQ(prefs().get_int("music"), 1);  // the stored switch is not the toggle's
}

TEST_F(MainMenu, TheStoreLinkHandsOnlyWebAddressesToTheSystem) {
  open_menu();
  std::vector<std::string> opened;
  // The recorder refers to a local vector, so the handler has to be put back with {} before the
  // test ends.
  game::set_link_handler([&](const std::string& address) { opened.push_back(address); });
  menu->link();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].starts_with("https://"));

  menu->storeAddress = "file:///etc/passwd";
  mark();
  menu->link();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(logged("link: refused \"file:///etc/passwd\": not an http or https address"));
  game::set_link_handler({});
}

// The shipped scene's buttons, pressed as a player presses them.
TEST_F(MainMenu, TheScenesButtonsReachTheirHandlers) {
  open_menu();
  // click() has to report success, and a hidden button refuses it, so the order below follows the
  // pages: each press relies on what the earlier ones opened or closed.
  auto click = [&](const std::string& path) {
    ASSERT_TRUE(component<UiButton>("Canvas/" + path)->click()) << path;
    frames(1);
  };
  click("UnlockPanel/Box/Close");
  click("Title/Settings");
  EXPECT_TRUE(shows("Canvas/Settings"));
  // SoundOn is the button seen while sound is on. Pressing it stores 0 and puts SoundOff in its
  // place.
  click("Settings/Box/SoundOn");
  EXPECT_EQ(prefs().get_int("music"), 0);
  EXPECT_TRUE(shows("Canvas/Settings/Box/SoundOff"));
  EXPECT_FALSE(shows("Canvas/Settings/Box/SoundOn"));
  click("Settings/Box/Close");
  EXPECT_FALSE(shows("Canvas/Settings"));

  std::vector<std::string> opened;
  game::set_link_handler([&](const std::string& address) { opened.push_back(address); });
  click("Title/Store");
  EXPECT_EQ(opened, std::vector<std::string>{menu->storeAddress});
  game::set_link_handler({});

  click("Title/Play");
  EXPECT_TRUE(shows("Canvas/MissionSelect"));
  // Pressing the lock starts a rewarded video. Mission 3 has lock index 1, hence Selection1 below,
  // and with the lock gone the cell itself opens the mission panel.
  click("MissionSelect/Mission3/Lock");
  watch_video();
  EXPECT_EQ(prefs().get_int("Selection1"), 1);
  EXPECT_FALSE(lock_shows(3));
  click("MissionSelect/Mission3");
  EXPECT_TRUE(shows("Canvas/MissionSelect/MissionInfo"));
  click("MissionSelect/MissionInfo/Box/Close");
  EXPECT_FALSE(shows("Canvas/MissionSelect/MissionInfo"));
  click("MissionSelect/Mission3");
  click("MissionSelect/MissionInfo/Box/Start");
  EXPECT_EQ(world().active_scene(), "level3gameplay");
}

// The scheme may be in either case, a host must follow it, and spaces or line breaks are refused
// wherever they stand. A refused address must not reach the handler at all.
TEST(LinkOpener, AcceptsOnlyHttpAndHttpsAddresses) {
  struct Case {
    const char* address;
    bool accepted;
  };
  const Case cases[] = {
      {"https://veldt.example.com/developer/apps", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/A?b=c&d=e", true},
      {"https://", false},
      {"https:///path", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--version", false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> opened;
    // Set anew for each case, because the previous handler refers to a vector that went out of
    // scope with its case.
    game::set_link_handler([&](const std::string& a) { opened.push_back(a); });
    EXPECT_EQ(game::open_link(c.address), c.accepted) << c.address;
    EXPECT_EQ(opened.size(), c.accepted ? 1u : 0u) << c.address;
  }
  game::set_link_handler({});
}

// Without a display the system's handler only logs the address.
TEST(LinkOpener, HeadlessTheAddressIsLogged) {
  // Both variables must go, as either one would announce a display. The change lasts for the rest
  // of the process.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  size_t mark = platform_log().size();
  EXPECT_TRUE(game::open_link("https://example.com/apps"));
  EXPECT_EQ(platform_log().since(mark), std::vector<std::string>{"link: https://example.com/apps"});
}

}  // namespace
}  // namespace veldt::testing

namespace veldt::testing {
namespace {

// Each mission-select cell shows its mission's best stars, and the title page their total.
TEST_F(MainMenu, CellsShowTheBestStarsAndTheTitleTheirTotal) {
  // The total is 3 + 2 = 5, out of 36 for a chain of 12.
  enter("Menu", {}, {{"best_stars_1", 3}, {"best_stars_3", 2}, {"Selection1", 1}});
  // Three stars a mission, for every mission of the records.
  EXPECT_EQ(component<UiText>("Canvas/Title/Stars")->text,
            "★ 5 / " + std::to_string(3 * game::missions().size()));
  find("Canvas/MissionSelect")->set_active(true);  // as Play opens it
  frames(1);
  EXPECT_EQ(component<UiText>("Canvas/MissionSelect/Mission1/Stars")->text, "★★★");
  EXPECT_EQ(component<UiText>("Canvas/MissionSelect/Mission3/Stars")->text, "★★☆");
  // A mission without a record shows no text at all, not three empty stars.
  EXPECT_EQ(component<UiText>("Canvas/MissionSelect/Mission4/Stars")->text, "");  // never won
}

}  // namespace
}  // namespace veldt::testing
