// The rewarded buttons of the shipped success and fail panels, and the countdown they feed.

#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/panels/success_panel.h"
#include "game/state/game_data_manager.h"
#include "tests/game/frontend/game_fixture.h"

namespace veldt::testing {
namespace {

using game::GameDataManager;

class ResultPanels : public GameFixture {
 protected:
  void open(std::initializer_list<std::pair<std::string, int>> keys = {}) {
    BridgeOptions options;
    options.extra_content = {std::filesystem::path(VELDT_SOURCE_DIR) / "tests/game/panels/data"};
    enter("ResultPanels", options, keys);
  }
  void click(const std::string& path) { ASSERT_TRUE(component<UiButton>(path)->click()) << path; }
  std::string countdown_label() {
    return find("Canvas/Countdown/Seconds")->get_component<UiText>()->text;
  }
  // The record of the runtime in use (one per runtime).
  GameDataManager* data() { return GameDataManager::Instance(); }
  const std::string next_video = "Canvas/Success/Box/NextVideo";
  const std::string retry_video = "Canvas/Fail/Box/RetryVideo";
};

TEST_F(ResultPanels, RewardedNextOpensTheNamedLockAndLoadsItsMission) {
  struct Case {
    int namber;
    const char* scene;
  };
  const std::vector<Case> cases = {
      {0, "level2gameplay"},  {1, "level3gameplay"}, {2, "level4gameplay"}, {3, "level5gameplay"},
      {4, "level6gameplay"},  {5, "level7gameplay"},   {6, "level8gameplay"},
      {7, "level9gameplay"},  {8, "level10gameplay"},  {9, "level11gameplay"},
      {10, "level12gameplay"}, {11, "LionMission1"},   {13, "LionMission1"}, {-1, "LionMission1"},
  };
  for (const Case& c : cases) {
    open();
    std::string key = "Selection" + std::to_string(c.namber);
    component<game::SuccessPanel>(next_video)->namber = c.namber;
    data()->istrue = false;
    world().time().time_scale = 0;  // as the success screen leaves it
    click(next_video);
    frames(1);
    EXPECT_FALSE(prefs().has_key(key)) << "nothing before the video, " << c.namber;
    watch_video();
    EXPECT_EQ(prefs().get_int(key), 1) << c.namber;
    EXPECT_EQ(data()->index, c.namber);
    EXPECT_TRUE(data()->istrue);
    EXPECT_EQ(world().active_scene(), c.scene) << c.namber;
    EXPECT_EQ(world().time().time_scale, 0.0f);
  }
}

TEST_F(ResultPanels, RewardedNextCostsAVideoEvenWhenTheLockIsOpen) {
  open({{"Selection3", 1}});
  component<game::SuccessPanel>(next_video)->namber = 3;
  click(next_video);
  frames(1);
  EXPECT_EQ(world().active_scene(), "ResultPanels");
  watch_video();
  EXPECT_TRUE(data()->istrue);
  EXPECT_EQ(world().active_scene(), "level5gameplay");
}

// The bridge keeps the callback after it has run: a second report before a new request moves
// on to the next number.
TEST_F(ResultPanels, ARepeatedReportOpensTheFollowingLock) {
  open();
  component<game::SuccessPanel>(next_video)->namber = 3;
  click(next_video);
  ASSERT_TRUE(host()->pay());
  world().post_message("RewardNode", "RewardSuccess");
  frames(1);
  EXPECT_EQ(prefs().get_int("Selection3"), 1);
  EXPECT_EQ(prefs().get_int("Selection4"), 1);
  EXPECT_EQ(data()->index, 4);
  EXPECT_EQ(world().active_scene(), "level6gameplay");
}

TEST_F(ResultPanels, RewardedRestartReloadsWithSixtySecondsOncePerStart) {
  open();
  EXPECT_EQ(countdown_label(), "29");
  frames(60);
  click(retry_video);
  frames(1);
  EXPECT_FALSE(data()->istrue);
  watch_video();
  // Reloaded under its own name: 30 on activation, 30 from the bonus, less one frame.
  EXPECT_EQ(world().active_scene(), "ResultPanels");
  EXPECT_NEAR(data()->time, 60.0f - 1.0f / 60, 1e-4);
  EXPECT_EQ(countdown_label(), "59");
  EXPECT_FALSE(data()->istrue);  // consumed by the countdown

  // A second rewarded restart grants the bonus again, once: 60, not 90.
  click(retry_video);
  watch_video();
  EXPECT_NEAR(data()->time, 60.0f - 1.0f / 60, 1e-4);
  // A plain reload has no bonus left.
  world().load_scene("ResultPanels");
  frames(1);
  EXPECT_EQ(countdown_label(), "29");
}

TEST_F(ResultPanels, AClosedVideoLeavesThePanelsAsTheyWere) {
  open();
  click(retry_video);
  ASSERT_TRUE(host()->close());
  frames(2);
  EXPECT_FALSE(data()->istrue);
  EXPECT_EQ(world().active_scene(), "ResultPanels");
  click(retry_video);  // the player can press again
  EXPECT_TRUE(host()->video_pending());
}

TEST_F(ResultPanels, CountdownShowsWholeSecondsAndFailsAtZero) {
  open();
  SceneObject* game_over = find("Canvas/GameOver");
  data()->time = 0.4f;
  world().time().time_scale = 0;
  frames(5);  // frozen: neither the time nor the label moves
  EXPECT_EQ(data()->time, 0.4f);
  EXPECT_EQ(countdown_label(), "0");
  EXPECT_FALSE(game_over->active_self());
  world().time().time_scale = 1;
  frames(1);
  EXPECT_EQ(countdown_label(), "0");
  EXPECT_FALSE(game_over->active_self());
  data()->time = 0.01f;
  frames(1);
  EXPECT_EQ(data()->time, 0.0f);
  EXPECT_TRUE(game_over->active_self());

  // More time after the failure: the time is added, the failure stays.
  click("Canvas/Countdown");
  watch_video();
  EXPECT_GT(data()->time, 29.9f);
  EXPECT_TRUE(game_over->active_self());
}

}  // namespace
}  // namespace veldt::testing
