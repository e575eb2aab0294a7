/*
 * Drives the simulated host the way a game would, by method name, and checks its answers, its call
 * log, its reward video, its toasts and its notice pages. The fixture joins a world, a host and an
 * object whose component counts payments. A payment travels from the host to the world, which
 * delivers it to that component at the start of a frame, so tests must tick the world before they
 * look for it. The second host pays by itself after five seconds and is attached only in the test
 * that uses it.
 */
#include "engine/host/simulated_host.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt::testing {
namespace {

// Stands in for the game's reward receiver: counts the host's callbacks.
class Receiver : public Component {
  VELDT_COMPONENT(Receiver)
 public:
  int paid = 0;
  static void describe(Describe<Receiver>& d) {
    d.method("RewardSuccess", &Receiver::RewardSuccess);
  }
  void RewardSuccess() { ++paid; }
};

class SimulatedHostTest : public ::testing::Test {
 protected:
  SimulatedHostTest() {
    if (!Registry::global().find("Receiver")) Registry::global().add<Receiver>();
    host.attach(world);
    world.set_host(&host);
    receiver = world.create_object("RewardNode")->add_component<Receiver>();
  }
  // Frames of the app: the hosts' clocks and the world's.
  void seconds(double s) {
    // Adding 0.5 before the cut to int rounds to the nearest frame, so a product just under a
    // whole number loses none: 2.5 s gives 150 frames. The hosts advance before the world, so a
    // payment that falls due in an update can go out in the tick after it.
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) {
      host.update(1.0 / 60);
      timed.update(1.0 / 60);
      world.tick(1.0 / 60);
    }
  }

  World world;
  SimulatedHost host{{.channel = "hw", .age = 16, .rewards = true}};
  SimulatedHost timed{{.video_seconds = 5}};
  Receiver* receiver = nullptr;
};

TEST_F(SimulatedHostTest, AnswersFromItsSettings) {
  EXPECT_EQ(host.call_string("getChannel"), "hw");
  EXPECT_EQ(host.call_int("getAge"), 16);
  EXPECT_TRUE(host.call_bool("getReward"));
  EXPECT_EQ(host.call_int("getStatus"), 0);
  EXPECT_EQ(host.call_int("getPlan"), 0);
  EXPECT_EQ(host.calls().since(0), (std::vector<std::string>{"getChannel", "getAge",
                                                              "getReward", "getStatus",
                                                              "getPlan"}));
}

// A long game calls the host without end: only the latest calls stay, and a mark taken
// before still reads what came after it.
TEST_F(SimulatedHostTest, KeepsOnlyItsLatestCalls) {
  host.call("changeState", 0);
  const size_t mark = host.calls().size();
  for (size_t i = 0; i < Log::kKept; ++i) host.call("changeState", 1);
  host.call("showTip", "last");
  EXPECT_EQ(host.calls().lines().size(), Log::kKept);
  // size() counts every call ever made, one before the mark, kKept in the loop and one tip, while
  // lines() holds only the latest kKept. Of the kKept + 1 calls after the mark the oldest has been
  // dropped, so since() returns kKept.
  EXPECT_EQ(host.calls().size(), Log::kKept + 2);
  EXPECT_EQ(host.calls().since(mark).size(), Log::kKept);
  EXPECT_EQ(host.calls().since(mark).back(), "showTip last");
}

TEST_F(SimulatedHostTest, PaymentReachesTheReceiverBetweenFrames) {
  host.call("openVideo");
  EXPECT_TRUE(host.video_pending());
  seconds(2);
  EXPECT_EQ(receiver->paid, 0);
  EXPECT_FLOAT_EQ(host.video_elapsed(), 2);

  ASSERT_TRUE(host.pay());
  EXPECT_FALSE(host.video_pending());
  EXPECT_EQ(receiver->paid, 0);  // not inside the call: at the start of the next frame
  world.tick(1.0 / 60);
  EXPECT_EQ(receiver->paid, 1);
  EXPECT_FALSE(host.pay());  // nothing pending any more
}

TEST_F(SimulatedHostTest, ClosingEarlyPaysNothing) {
  host.call("openVideo");
  ASSERT_TRUE(host.close());
  // A second of frames gives a wrongly sent payment time to arrive before the count is read.
  seconds(1);
  EXPECT_EQ(receiver->paid, 0);
  EXPECT_FALSE(host.close());
}

TEST_F(SimulatedHostTest, VideoPaysItselfWhenItsCountdownRunsOut) {
  timed.attach(world);
  timed.call("openVideo");
  seconds(4);
  EXPECT_TRUE(timed.video_pending());
  // The tolerance covers the rounding of 240 summed steps of 1/60 s.
  EXPECT_NEAR(timed.video_remaining(), 1, 1e-4);
  seconds(1);
  EXPECT_FALSE(timed.video_pending());
  // The payment needs a world frame to be delivered, so one more tick follows the end of the
  // countdown.
  world.tick(1.0 / 60);
  EXPECT_EQ(receiver->paid, 1);
}

TEST_F(SimulatedHostTest, WithoutRewardsNoVideoPlays) {
  SimulatedHost none({.rewards = false});
  none.attach(world);
  EXPECT_FALSE(none.call_bool("getReward"));
  none.call("openVideo");
  EXPECT_FALSE(none.video_pending());
  EXPECT_TRUE(platform_log().contains("host: openVideo: no video to show"));
}

TEST_F(SimulatedHostTest, ToastsStayForTheirSeconds) {
  host.call("showTip", "解锁成功");
  seconds(1);
  host.call("showTip", "second");
  EXPECT_EQ(host.toasts(), (std::vector<std::string>{"解锁成功", "second"}));
  // The first toast is now 3.5 s old and gone, the second 2.5 s old and still shown. One second
  // later the second has reached 3.5 s too, so the test pins a toast's life between those two
  // ages.
  seconds(2.5);
  EXPECT_EQ(host.toasts(), (std::vector<std::string>{"second"}));
  seconds(1);
  EXPECT_TRUE(host.toasts().empty());
}

TEST_F(SimulatedHostTest, NoticePagesExitAndTheLog) {
  struct Case {
    const char* method;
    SimulatedHost::Notice notice;
  };
  for (const Case& c : {Case{"moreGame", SimulatedHost::Notice::MoreGames},
                        Case{"clickYS", SimulatedHost::Notice::Privacy},
                        Case{"clickAge", SimulatedHost::Notice::AgeRating}}) {
    host.call(c.method);
    EXPECT_EQ(host.notice(), c.notice) << c.method;
    // A notice's name is the very method that opens it, so the two can be matched as text.
    EXPECT_STREQ(notice_name(host.notice()), c.method);
    host.close_notice();
    EXPECT_EQ(host.notice(), SimulatedHost::Notice::None);
  }

  // The platform log is shared beyond this host, so the mark limits the comparison to the lines
  // these calls add.
  size_t mark = platform_log().size();
  host.call("changeState", 3);
  host.call("openNativeIcon");
  host.call("closeNativeIcon");
  host.call("wuchu");
  host.call("launchRocket");
  EXPECT_EQ(platform_log().since(mark),
            (std::vector<std::string>{"host: changeState 3", "host: openNativeIcon",
                                      "host: closeNativeIcon", "host: wuchu",
                                      "host: unknown method launchRocket"}));

  EXPECT_FALSE(world.quit_requested());
  host.call("exit");
  EXPECT_TRUE(world.quit_requested());
}

}  // namespace
}  // namespace veldt::testing
