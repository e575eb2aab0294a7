/*
 * Checks the bridge component through which the game queries and commands the phone host,
 * including its reward videos. Each test boots the runtime in test mode, without a host or on the
 * simulated one, then compares answers, log lines and recorded host calls. A reward takes several
 * steps: openVideo keeps a callback, the host is paid, and the report that reaches RewardNode in
 * the next frame runs the callback. mark() has to come just before the calls whose log lines are
 * compared.
 */
#include "game/bridge/constant.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/host/reward_node.h"
#include "tests/game/bridge/bridge_fixture.h"

namespace veldt::testing {
namespace {

// Each boot() replaces the whole runtime, so pointers into the world, host or bridge taken before
// it must not be used afterwards.
class ConstantTest : public ::testing::Test, public BridgeFixture {};

// Every query, twice: the second round's log lines show what the first round cached.
std::vector<std::string> ask_everything(game::Constant& b) {
  std::vector<std::string> answers;
  for (int round = 0; round < 2; ++round) {
    answers.push_back(b.getChannel());
    answers.push_back(std::to_string(b.getAge()));
    answers.push_back(b.getReward() ? "reward" : "no reward");
    answers.push_back(b.getAdProj() ? "adproj" : "no adproj");
    answers.push_back(std::to_string(b.getStatus()));
    answers.push_back(std::to_string(b.getPlan()));
  }
  return answers;
}

TEST_F(ConstantTest, QueriesInTestModeOffTheHostAndOnIt) {
  struct Case {
    const char* what;
    BridgeOptions options;
    std::vector<std::string> answers;  // one round
    // A query logs the cached value as it stood before the answer came. On the host the first
    // round therefore logs age 8 while answering 16, and the second logs 16. In test mode the log
    // stays at 8 in both rounds although the answer is 18.
    std::vector<std::string> log;      // both rounds
  };
  const std::vector<Case> cases = {
      {"test mode: fixed answers, the cache untouched",
       {.channel = "hw", .age = 16, .test_mode = true},
       {"none", "18", "no reward", "no adproj", "0", "0"},
       {"getChannel：xiaomi", "getAge：8", "getReward：True", "getAdProjTrue", "getStatus0",
        "getPlan0", "getChannel：xiaomi", "getAge：8", "getReward：True", "getAdProjTrue",
        "getStatus0", "getPlan0"}},
      {"off the host: the constructor defaults",
       {.host = "none"},
       {"xiaomi", "8", "reward", "adproj", "0", "0"},
       {"getChannel：xiaomi", "getAge：8", "getReward：True", "getAdProjTrue", "getStatus0",
        "getPlan0", "getChannel：xiaomi", "getAge：8", "getReward：True", "getAdProjTrue",
        "getStatus0", "getPlan0"}},
      {"on the host: its answers, cached",
       {.channel = "hw", .age = 16, .rewards = false},
       {"hw", "16", "no reward", "no adproj", "0", "0"},
       {"getChannel：xiaomi", "getAge：8", "getReward：True", "getAdProjTrue", "getStatus0",
        "getPlan0", "getChannel：hw", "getAge：16", "getReward：False", "getAdProjFalse",
        "getStatus0", "getPlan0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boot(c.options);
    game::Constant* b = fresh_bridge(c.options.test_mode);
    // Marked only after the new bridge exists, because creating one writes a "Constant Start" line
    // of its own.
    mark();
    // The answers must be the same in both rounds; only the log may show that the cache has
    // changed.
    std::vector<std::string> both = c.answers;
    both.insert(both.end(), c.answers.begin(), c.answers.end());
    EXPECT_EQ(ask_everything(*b), both);
    EXPECT_EQ(logged(), c.log);
  }
}

TEST_F(ConstantTest, TestModeNeverAsksTheHost) {
  boot({.test_mode = true});
  ask_everything(*bridge);
  bridge->changeState(2);
  bridge->openVideo(*bridge, [] {});
  EXPECT_TRUE(host_calls().empty());
}

TEST_F(ConstantTest, CommandsReachTheHostOnlyOutsideTestMode) {
  auto command_everything = [](game::Constant& b) {
    b.changeState(3);
    b.showTip("已解锁");
    b.openNativeIcon();
    b.closeNativeIcon();
    b.wuchu();
    b.moreGame();
    b.clickYS();
    b.clickAge();
  };
  const std::vector<std::string> every_line = {
      "changeState3", "showTip：已解锁", "openNativeIcon", "closeNativeIcon",
      "wuchu",        "moreGame",        "clickYS",        "clickAge"};

  boot({.test_mode = true});
  mark();
  command_everything(*bridge);
  // Only these three of the eight commands leave a log line in test mode.
  EXPECT_EQ(logged(), (std::vector<std::string>{"changeState3", "moreGame", "clickAge"}));
  EXPECT_TRUE(host_calls().empty());

  // host() can be null in this mode and host_calls() would dereference it, so only the log is
  // compared.
  boot({.host = "none"});
  mark();
  command_everything(*bridge);
  EXPECT_EQ(logged(), every_line);

  boot({});
  mark();
  command_everything(*bridge);
  // The simulated host writes to the same log with the prefix "host: ". Those lines are left out
  // so that the bridge's own can be compared in order.
  std::vector<std::string> bridge_lines;
  for (const auto& l : logged())
    if (!l.starts_with("host: ")) bridge_lines.push_back(l);
  EXPECT_EQ(bridge_lines, every_line);
  EXPECT_EQ(host_calls(), (std::vector<std::string>{"changeState 3", "showTip 已解锁",
                                                    "openNativeIcon", "closeNativeIcon", "wuchu",
                                                    "moreGame", "clickYS", "clickAge"}));
  EXPECT_EQ(host()->toasts(), std::vector<std::string>{"已解锁"});
  EXPECT_EQ(host()->notice(), SimulatedHost::Notice::AgeRating);
}

TEST_F(ConstantTest, ExitQuitsInTestModeAndOnTheHost) {
  struct Case {
    BridgeOptions options;
    bool quits;
  };
  for (const Case& c :
       {Case{{.test_mode = true}, true}, Case{{.host = "none"}, false}, Case{{}, true}}) {
    boot(c.options);
    mark();
    bridge->exit();
    // Only the first line is compared, which leaves room for lines that follow the bridge's own.
    EXPECT_EQ(logged().front(), "exit");
    EXPECT_EQ(world().quit_requested(), c.quits) << c.options.host << c.options.test_mode;
  }
}

TEST_F(ConstantTest, VideoPaysAtOnceInTestModeAndOffTheHost) {
  for (const BridgeOptions& o : {BridgeOptions{.test_mode = true}, BridgeOptions{.host = "none"}}) {
    boot(o);
    int paid = 0;
    mark();
    // The callback runs inside openVideo itself, so the count is checked without running a frame.
    bridge->openVideo(*bridge, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(logged(), std::vector<std::string>{"openVideo"});
  }
}

TEST_F(ConstantTest, OnlyTheLatestRequestIsPaid) {
  boot();
  std::vector<std::string> paid;
  bridge->openVideo(*bridge, [&] { paid.push_back("first"); });
  // The second request replaces the callback of the first while the video is still pending, so the
  // single payment runs "second" alone.
  bridge->openVideo(*bridge, [&] { paid.push_back("second"); });
  ASSERT_TRUE(host()->video_pending());
  EXPECT_TRUE(paid.empty());
  mark();
  host()->pay();
  // The payment does not run the callback by itself; the report is delivered during this frame.
  frames(1);
  EXPECT_EQ(paid, std::vector<std::string>{"second"});
  EXPECT_TRUE(logged("RewardSuccess"));
}

TEST_F(ConstantTest, EachFurtherReportRunsTheCallbackAgain) {
  boot();
  int paid = 0;
  bridge->openVideo(*bridge, [&] { ++paid; });
  host()->pay();
  frames(1);
  // The host reports once more (the phone's advert kits can): the same callback runs again.
  world().post_message("RewardNode", "RewardSuccess");
  frames(1);
  EXPECT_EQ(paid, 2);
}

TEST_F(ConstantTest, AReportBeforeAnyRequestDoesNothing) {
  boot();
  mark();
  world().post_message("RewardNode", "RewardSuccess");
  frames(1);
  // Comparing the whole log shows that the report is noted and nothing else is said, unlike a
  // report whose requester has been destroyed.
  EXPECT_EQ(logged(), std::vector<std::string>{"RewardSuccess"});
}

TEST_F(ConstantTest, AReportForARequesterThatIsGoneGrantsNothing) {
  boot();
  // The Constant added to this button does not displace the registered bridge, which is still the
  // one that takes the request.
  SceneObject* button = world().create_object("UnlockButton");
  auto* requester = button->add_component<game::Constant>();  // any component will do
  int paid = 0;
  // The callback is tied to the requester passed here. While the button lives a report pays; once
  // it is destroyed the same callback is held back and a line is logged instead.
  bridge->openVideo(*requester, [&] { ++paid; });
  host()->pay();
  frames(1);
  EXPECT_EQ(paid, 1);
  world().destroy(button);  // its scene goes
  frames(1);
  // A phone host may report the same video again; each report runs the listener again.
  world().post_message("RewardNode", "RewardSuccess");
  mark();
  frames(1);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(logged("openVideo: the reward's requester is gone, nothing granted"));
}

TEST_F(ConstantTest, TheFirstBridgeStaysRegisteredAcrossLoads) {
  boot();
  game::Constant* first = bridge;
  mark();
  world().create_object("Bridge2")->add_component<game::Constant>();
  // No frame has run since Bridge2 was created, so the component starts up within add_component.
  EXPECT_EQ(logged(), std::vector<std::string>{"Constant Start"});
  EXPECT_EQ(game::Constant::instance, first);

  // The load happens in the next frame and clears the old scene's objects. The registered bridge
  // outlives it, while Bridge2 goes with its scene.
  world().load_scene("health");
  frames(1);
  ASSERT_EQ(world().active_scene(), "health");
  EXPECT_EQ(game::Constant::instance, first);
  EXPECT_FALSE(first->object().destroyed());
  EXPECT_EQ(world().find_path("Bridge2"), nullptr);  // not registered, so not kept

  // Only a bridge created after the registered one is gone replaces it.
  world().destroy(&first->object());
  frames(1);
  EXPECT_EQ(game::Constant::instance, nullptr);
  auto* third = world().create_object("Bridge3")->add_component<game::Constant>();
  EXPECT_EQ(game::Constant::instance, third);
}

TEST_F(ConstantTest, TheDeleteKeyResetsProgressOnlyForDevelopers) {
  boot();
  PrefsStore& prefs = runtime->prefs();
  prefs.set_int("Selection0", 1);
  world().input().press_key("delete");
  frames(2);
  EXPECT_EQ(prefs.get_int("Selection0"), 1);  // off by default: a stray key wipes nothing

  game::RewardNode::developer_reset_key = true;
  world().input().press_key("delete");
  frames(1);
  // An empty store shows that the key wipes everything, not just the Selection0 set above.
  EXPECT_TRUE(prefs.entries().empty());
}

}  // namespace
}  // namespace veldt::testing
