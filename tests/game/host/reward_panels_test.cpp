/*
 * Checks the reward panels on the simulated host: when they and their close button appear, how
 * they grow into place, and what the host is told on opening and closing. A test boots, sets the
 * controller's flags, opens a panel through ChangeThePanelState, steps frames or seconds, then
 * compares what is visible with the calls the host recorded. Panels run on the real clock and the
 * returning offer on game time, so some tests set the time scale to 0 to tell the two apart. The
 * last tests build their own objects in the booted world.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "game/host/admobdemo.h"
#include "game/host/game_reward.h"
#include "game/host/reward_canvas.h"
#include "game/host/reward_controller.h"
#include "game/host/reward_panel.h"
#include "game/host/showads.h"
#include "game/state/game_data_manager.h"
#include "tests/game/bridge/bridge_fixture.h"

namespace veldt::testing {
namespace {

constexpr const char* kCanvas = "RewardController/RewardCanvas_Landscape";
constexpr const char* kPanel = "RewardController/RewardCanvas_Landscape/GetRewardPanel";
constexpr const char* kClose = "RewardController/RewardCanvas_Landscape/GetRewardPanel/CloseBtn";

// The shipped reward panels of the boot scene (landscape), on the simulated host.
class RewardPanelsTest : public ::testing::Test, public BridgeFixture {
 protected:
  // Fetches the controller and the panel again after every boot, which the test that boots once
  // per case relies on. Path lookup also finds inactive objects, so the panel is found although it
  // starts hidden.
  void boot_panels(const BridgeOptions& o = {}) {
    boot(o);
    controller = game::RewardController::Instance;
    ASSERT_NE(controller, nullptr);
    panel = world().find_path(kPanel);
    ASSERT_NE(panel, nullptr);
  }
  // Takes the parents into account, so a panel on a hidden canvas counts as hidden even if its own
  // flag is set.
  bool shows(const char* path) { return world().find_path(path)->active_in_hierarchy(); }
  bool click(const char* path) {
    return world().find_path(path)->get_component<UiButton>()->click();
  }

  game::RewardController* controller = nullptr;
  SceneObject* panel = nullptr;
};

TEST_F(RewardPanelsTest, AtStartTheLandscapeCanvasIsChosenAndEverythingHidden) {
  boot_panels();
  EXPECT_TRUE(controller->isReward);
  EXPECT_EQ(controller->currentCanvas,
            world().find_path(kCanvas)->get_component<game::RewardCanvas>());
  EXPECT_FALSE(shows("RewardController/RewardCanvas_Portrait"));
  EXPECT_FALSE(shows("RewardController/RewardCanvas_Landscape/RewardPanel"));
  EXPECT_FALSE(shows(kPanel));
}

TEST_F(RewardPanelsTest, TheCloseButtonShowsAfterThreeRealSecondsWhilePaused) {
  boot_panels();
  // Stops game time, so whatever still moves runs on the real clock. The last check confirms that
  // no game time passed.
  world().time().time_scale = 0;
  controller->ChangeThePanelState(2, "GetRewardPanel");
  EXPECT_TRUE(shows("RewardController/RewardCanvas_Landscape/RewardPanel"));
  EXPECT_TRUE(shows(kPanel));
  EXPECT_FALSE(shows(kClose));
  // A button that is not showing refuses the click, so the panel cannot be closed early.
  EXPECT_FALSE(click(kClose));

  // The two waits bracket the limit: hidden after 2.9 seconds, showing after 3.1.
  seconds(2.9);
  EXPECT_FALSE(shows(kClose));
  seconds(0.2);
  EXPECT_TRUE(shows(kClose));
  frames(20);  // the pop-in: 0.1 a step up to full size
  EXPECT_NEAR(world().find_path(kClose)->local_scale().x, 1.0f, 1e-5);
  EXPECT_EQ(world().time().game_ns, 0);
}

TEST_F(RewardPanelsTest, PanelsPopInOnTheRealClock) {
  boot_panels();
  world().time().time_scale = 0;
  controller->ChangeThePanelState(2, "GetRewardPanel");
  EXPECT_FLOAT_EQ(panel->local_scale().x, 0.1f);
  float largest = 0;
  for (int i = 0; i < 40; ++i) {
    frames(1);
    // The peak may fall on any frame, so the largest scale is kept. The panel starts at 0.1,
    // overshoots to at least 1.2 and settles between 0.95 and 1.
    largest = std::max(largest, panel->local_scale().x);
  }
  EXPECT_GE(largest, 1.2f);
  EXPECT_LE(panel->local_scale().x, 1.0f);
  EXPECT_GT(panel->local_scale().x, 0.95f);
  EXPECT_EQ(panel->local_scale().x, panel->local_scale().y);
}

TEST_F(RewardPanelsTest, WithoutAnimationPanelAndButtonJustShow) {
  boot_panels();
  // Both flags are set before the panel opens. No frame is stepped afterwards, so panel and button
  // must be there at full size as soon as the call returns.
  controller->isShowAni = false;
  controller->isDelayShows = false;
  controller->ChangeThePanelState(2, "GetRewardPanel");
  EXPECT_TRUE(shows(kPanel));
  EXPECT_TRUE(shows(kClose));
  EXPECT_EQ(panel->local_scale().x, 1.0f);
}

TEST_F(RewardPanelsTest, ChangeThePanelStateShowsAPanelOrOnlyTellsTheHost) {
  struct Case {
    const char* what;
    BridgeOptions options;
    int state;
    const char* name;
    bool panel_shows;
    std::vector<std::string> host_calls;
  };
  // Only state 1 makes the controller ask for the channel; state 2 shows the panel on vivo without
  // asking. With no panel name or with rewards off, the state goes to the host instead. The calls
  // are compared whole and in order, so an extra one fails the case.
  const std::vector<Case> cases = {
      {"a panel and the native icon",
       {.channel = "vivo"},
       2,
       "GetRewardPanel",
       true,
       {"openNativeIcon"}},
      {"state 1 on vivo never shows a panel",
       {.channel = "vivo"},
       1,
       "GetRewardPanel",
       false,
       {"getChannel", "changeState 1"}},
      {"state 1 elsewhere shows it",
       {.channel = "oppo"},
       1,
       "GetRewardPanel",
       true,
       {"getChannel", "openNativeIcon"}},
      {"no panel name", {.channel = "oppo"}, 4, "", false, {"changeState 4"}},
      {"rewards off",
       {.channel = "oppo", .rewards = false},
       5,
       "GetRewardPanel",
       false,
       {"changeState 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boot_panels(c.options);
    controller->ChangeThePanelState(c.state, c.name);
    EXPECT_EQ(shows(kPanel), c.panel_shows);
    EXPECT_EQ(host_calls(), c.host_calls);
  }
}

TEST_F(RewardPanelsTest, ClosingReportsThePanelStateEvenFromTheRewardButton) {
  boot_panels();
  controller->isDelayShows = false;
  controller->ChangeThePanelState(2, "GetRewardPanel");
  // Differs from the 2 used to open the panel, so the "changeState 1" below shows that closing
  // reports this field and not the opening state.
  panel->get_component<game::RewardPanel>()->panelState = 1;

  ASSERT_TRUE(click("RewardController/RewardCanvas_Landscape/GetRewardPanel/GetBtn"));
  EXPECT_FALSE(shows(kPanel));
  EXPECT_FALSE(shows("RewardController/RewardCanvas_Landscape/RewardPanel"));
  // The panel closes before the video is requested: state first, then the native icon, then the
  // video.
  EXPECT_EQ(host_calls(), (std::vector<std::string>{"openNativeIcon", "changeState 1",
                                                    "closeNativeIcon", "openVideo"}));
  mark();
  // The click alone grants nothing. The reward's log lines come after the host has paid and a
  // frame has run.
  host()->pay();
  frames(1);
  EXPECT_EQ(logged(),
            (std::vector<std::string>{"host: video paid", "RewardSuccess", "领取奖励", "111"}));

  controller->ChangeThePanelState(2, "GetRewardPanel");
  panel->get_component<game::RewardPanel>()->panelState = 2;
  ASSERT_TRUE(click("RewardController/RewardCanvas_Landscape/GetRewardPanel/DoubleBtn"));
  mark();
  host()->pay();
  frames(1);
  EXPECT_TRUE(logged("领取双倍奖励"));
  EXPECT_TRUE(logged("222"));

  // A panel that does not report its state only hides the native icon.
  controller->ChangeThePanelState(2, "GetRewardPanel");
  panel->get_component<game::RewardPanel>()->isChangeState = false;
  // Remembers where the call log stands, so that the comparison covers only this closing and not
  // the opening before it.
  size_t before = host()->calls().size();
  ASSERT_TRUE(click(kClose));
  EXPECT_EQ(host()->calls().since(before),
            std::vector<std::string>{"closeNativeIcon"});
}

TEST_F(RewardPanelsTest, MissingPartsAreLogged) {
  boot_panels();
  mark();
  // Each object carries just its bare component, so the lookups for its parts fail. The messages
  // are compared as one ordered list, which makes the order of creation and the late call on the
  // canvas part of the check.
  SceneObject* lone = world().create_object("LoneController");
  lone->add_component<game::RewardController>();
  auto* canvas = world().create_object("LoneCanvas")->add_component<game::RewardCanvas>();
  world().create_object("LonePanel")->add_component<game::RewardPanel>();
  frames(1);
  canvas->ShowThisRewardPanel("GetRewardPanel");
  EXPECT_EQ(logged(),
            (std::vector<std::string>{"未找到指定对象，请添加后再试", "未找到指定 Canvas ",
                                      "未找到指定对象，无法初始化", "未找到指定对象，无法初始化",
                                      "未找到指定对象，请添加后再试"}));
}

TEST_F(RewardPanelsTest, AUsedOfferReturnsAfterThirtySecondsOfGameTime) {
  boot_panels();
  SceneObject* props = world().create_object("RewardProps");
  auto* button = world().create_object("Offer")->add_component<UiButton>();
  auto* reward = world().create_object("GameReward")->add_component<game::GameReward>();
  // The button and the props are wired up before the first frame runs the component.
  reward->btns = {button};
  reward->RewardProps = props;
  frames(1);

  button->click();
  EXPECT_FALSE(props->active_self());
  seconds(10);
  world().time().time_scale = 0;  // paused time does not count
  seconds(60);
  world().time().time_scale = 1;
  button->click();  // a second press does not restart the count
  // Counts 10 + 19.9 = 29.9 seconds of game time, just short of the limit, and the next 0.2 pass
  // it. Had the paused minute counted, the offer would be back already; had the second press
  // restarted the count, it would still be away at the end.
  seconds(19.9);
  EXPECT_FALSE(props->active_self());
  seconds(0.2);
  EXPECT_TRUE(props->active_self());
  EXPECT_FALSE(reward->isShow);
  EXPECT_EQ(reward->time, 0);
}

TEST_F(RewardPanelsTest, AnInterstitialDropsTheScopeAndAsksTheAdvertStub) {
  boot_panels();
  game::GameDataManager::Instance()->isShow = false;
  SceneObject* ads = world().create_object("Interstitial");
  // Kept inactive until both components are attached, so that activating the object starts them
  // together.
  ads->set_active(false);
  auto* trigger = ads->add_component<game::showads>();
  ads->add_component<game::admobdemo>();
  ads->set_active(true);
  // The flag is already set when activation returns, with no frame in between, while the delayed
  // call is still pending and is gone after 1.1 seconds.
  EXPECT_TRUE(game::GameDataManager::Instance()->isShow);
  EXPECT_TRUE(trigger->is_invoking("asshole"));
  seconds(1.1);
  EXPECT_FALSE(trigger->is_invoking("asshole"));
}

}  // namespace
}  // namespace veldt::testing
