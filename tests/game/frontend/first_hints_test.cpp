#include "game/frontend/first_hints.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_button.h"
#include "game/i18n/localization_text.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/gun.h"
#include "game/shooting/gun_handdle.h"
#include "game/state/game_data_manager.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

// Mission 1 as a new player meets it, from the menu, on a touch screen.
class FirstHintsInMissionOne : public ::testing::Test, public ShippedMission {
 protected:
  void SetUp() override { GameDataManager::Instance()->isZoom = false; }
  // The menu loads the mission, as its start button does; the player skips the opening.
  void from_the_menu(const std::string& mission) {
    enter("Menu");
    world.load_scene(mission);
    seconds(0.5);
    click("OpeningUI/Skip");
    seconds(0.5);
    ASSERT_EQ(world.active_scene(), mission);
  }
  // The hint on screen: its text's key, or "" when none shows.
  std::string hint() {
    if (!object("Player/HUD/Hint").active_self()) return "";
    return object("Player/HUD/Hint/Text").get_component<LocalizationText>()->key;
  }
  FPSController& view() { return *world.find_component<FPSController>(); }
  GunHanddle& rifle() { return *world.find_component<GunHanddle>(); }
};

TEST_F(FirstHintsInMissionOne, EachHintShowsWhenItAppliesUntilThePlayerHasDoneItOnce) {
  from_the_menu("LionMission1");
  EXPECT_EQ(hint(), "hint_aim_touch");
  view().rotationXtemp += 10;  // the player turns the view
  seconds(0.5);
  EXPECT_EQ(hint(), "hint_scope_touch");
  rifle().ZoomToggle();
  seconds(0.1);
  EXPECT_EQ(hint(), "hint_breath_touch") << "scoped, the breath matters";
  rifle().HoldBreath(0);
  seconds(0.1);
  EXPECT_EQ(hint(), "hint_fire_touch");
  rifle().HoldBreath(1);
  seconds(1);
  rifle().shootnew();
  seconds(0.1);
  EXPECT_EQ(hint(), "") << "all done";
  for (const char* key : {"hint_aim", "hint_scope", "hint_breath", "hint_fire"})
    EXPECT_EQ(runtime.prefs().get_int(key), 1) << key;

  // The next run of the mission teaches nothing again.
  world.load_scene("LionMission1");
  seconds(0.5);
  click("OpeningUI/Skip");
  seconds(0.5);
  EXPECT_EQ(hint(), "");
}

TEST_F(FirstHintsInMissionOne, TheSettingsBringTheHintsBackAndAMissionEnteredDirectlyShowsNone) {
  for (const char* key : {"hint_aim", "hint_scope", "hint_breath", "hint_fire"})
    runtime.prefs().set_int(key, 1);
  enter("Menu");
  click("Canvas/Title/Settings");
  click("Canvas/Settings/Box/Hints");
  for (const char* key : {"hint_aim", "hint_scope", "hint_breath", "hint_fire"})
    EXPECT_FALSE(runtime.prefs().has_key(key)) << key;
  EXPECT_EQ(object("Canvas/Settings/Box/Hints/Label").get_component<LocalizationText>()->key,
            "menu_hints_back");

  ShippedMission tool;  // a sim scenario or a shot: straight into the mission
  tool.enter("LionMission1");
  tool.seconds(0.5);
  EXPECT_FALSE(tool.object("Player/HUD/Hint").active_self());
}

TEST_F(FirstHintsInMissionOne, AMissionWithAnAnimalToSpareNamesItFirst) {
  from_the_menu("level5gameplay");
  EXPECT_EQ(hint(), "hint_spare_lioness");
  seconds(6);
  EXPECT_EQ(hint(), "hint_aim_touch");
  EXPECT_EQ(runtime.prefs().get_int("hint_spare"), 1);
}

}  // namespace
}  // namespace veldt::game
