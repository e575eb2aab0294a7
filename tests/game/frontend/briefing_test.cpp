#include "game/frontend/briefing.h"

#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "game/i18n/localization_text.h"
#include "tests/game/frontend/game_fixture.h"

namespace veldt::testing {
namespace {

// The stand-in missions, entered the ways a player enters them; the shipped briefing screen.
class Briefings : public GameFixture {
 protected:
  // Loads `to` from whatever is in, as a script does, and lets the load happen.
  std::string load(const std::string& to) {
    world().load_scene(to);
    frames(1);
    return world().active_scene();
  }
  std::string briefing_text() {
    auto* text = component<game::LocalizationText>("BriefingUI/Tap/Box/Text");
    return text ? text->key : "";
  }
  void tap_on() {
    auto* tap = component<UiButton>("BriefingUI/Tap");
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(tap->click());
    frames(1);
  }
};

TEST_F(Briefings, EveryWayIntoAMissionButARestartOrTheMenuPanelShowsItsBriefingFirst) {
  struct Case {
    const char* from;
    const char* to;
    int briefed;  // the mission briefed, 0 for none
  };
  const std::vector<Case> cases = {
      {"Menu", "LionMission1", 0},              // the mission-select panel briefed already
      {"LionMission1", "level2gameplay", 2},    // next, or the rewarded next
      {"level2gameplay", "level2gameplay", 0},  // restart
      {"3", "level3gameplay", 3},               // a numbered level button's alias
      {"level11gameplay", "level12gameplay", 12},
      {"level12gameplay", "Menu", 0},  // not a mission
  };
  enter("Menu");
  for (const Case& c : cases) {
    if (world().active_scene() != c.from) load(c.from);
    if (world().active_scene() == game::kBriefingScene) tap_on();
    ASSERT_EQ(world().active_scene(), c.from);
    std::string first = load(c.to);
    EXPECT_EQ(first, c.briefed ? game::kBriefingScene : c.to) << c.from << " -> " << c.to;
    if (!c.briefed) continue;
    EXPECT_EQ(briefing_text(), "menu_brief_" + std::to_string(c.briefed));
    tap_on();
    EXPECT_EQ(world().active_scene(), c.to) << "a tap goes on to the mission";
  }
}

TEST_F(Briefings, TheBriefingNamesItsMissionAndFreezesTheGameUntilTapped) {
  enter("Menu");
  load("level11gameplay");
  world().time().time_scale = 1;  // as a success panel's next may leave it
  ASSERT_EQ(load("level12gameplay"), game::kBriefingScene);
  EXPECT_EQ(briefing_text(), "menu_brief_12");
  EXPECT_EQ(component<game::LocalizationText>("BriefingUI/Tap/Box/Heading")->key,
            "menu_mission_12");
  const float game_clock = world().time().game();
  frames(30);
  EXPECT_EQ(world().time().game(), game_clock) << "the mission's clock waits for the reader";
  tap_on();
  EXPECT_EQ(world().active_scene(), "level12gameplay");
  EXPECT_EQ(world().time().time_scale, 1) << "the time scale found is handed on";
}

TEST_F(Briefings, ARunThatNeverShowedTheMenuGoesStraightIn) {
  // A sim scenario or a named first scene: the mission as it is, and the next one too.
  enter("LionMission1");
  EXPECT_EQ(load("level2gameplay"), "level2gameplay");
}

}  // namespace
}  // namespace veldt::testing
