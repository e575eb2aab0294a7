/*
 * Checks how a world runs and cancels the calls a component schedules by method name with a delay
 * in seconds. The fixture builds a fresh world with one probe and ticks it once, so the probe has
 * started before a test schedules anything. Tests then step the world by hand and read the probe's
 * count, the shared journal or the platform log. Delays run in scaled game time; the last test
 * sets this against a sequence that waits in real time.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"

namespace veldt::testing {
namespace {

struct DelayedCallFixture : ::testing::Test {
  void SetUp() override {
    register_probe();
    journal().clear();
    probe = world.create_object("a")->add_component<Probe>();
    world.tick(1.0 / 60);  // start
  }
  World world;
  Probe* probe = nullptr;
};

TEST_F(DelayedCallFixture, ZeroDelayRunsNextFrameAndSelfRescheduleRunsOncePerFrame) {
  probe->invoke("Again", 0);
  EXPECT_EQ(probe->ticks, 0);
  // Again schedules itself anew while it runs, and that new call waits for the next frame. Five
  // frames therefore give five runs, not an endless loop inside the first.
  for (int i = 0; i < 5; ++i) world.tick(1.0 / 60);
  EXPECT_EQ(probe->ticks, 5);
}

TEST_F(DelayedCallFixture, DelaysDoNotElapseAtTimeScaleZero) {
  probe->invoke("Tick", 0.5f);
  world.time().time_scale = 0;
  for (int i = 0; i < 600; ++i) world.tick(1.0 / 60);
  EXPECT_EQ(probe->ticks, 0);
  world.time().time_scale = 1;
  // Half a second is 30 frames of 1/60 s, so after 29 the call must still wait. The two frames
  // below pass 0.5 s even if the summed steps fall a hair short at 30.
  for (int i = 0; i < 29; ++i) world.tick(1.0 / 60);
  EXPECT_EQ(probe->ticks, 0);
  world.tick(1.0 / 60);
  world.tick(1.0 / 60);
  EXPECT_EQ(probe->ticks, 1);
}

TEST_F(DelayedCallFixture, CancelDropsEveryPendingCallOfTheScript) {
  probe->invoke("Tick", 0.1f);
  probe->invoke("Again", 0);
  probe->cancel_invoke();
  for (int i = 0; i < 60; ++i) world.tick(1.0 / 60);
  EXPECT_EQ(probe->ticks, 0);
}

TEST_F(DelayedCallFixture, DestroyedObjectsCallsAreDropped) {
  probe->invoke("Tick", 0.1f);
  world.destroy(&probe->object());
  for (int i = 0; i < 60; ++i) world.tick(1.0 / 60);
  // Read from the journal, not from the probe, which belongs to the destroyed object.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p:Tick"), 0);
}

// Cancels its peer's calls when its own call runs.
class Canceller : public Component {
  VELDT_COMPONENT(Canceller)
 public:
  Probe* peer = nullptr;
  static void describe(Describe<Canceller>& d) {
    d.schedules({"Cancel"}).method("Cancel", &Canceller::Cancel);
  }
  void Cancel() {
    journal().push_back("cancel");
    peer->cancel_invoke();
  }
};

TEST_F(DelayedCallFixture, DueCallsRunEarliestFirstThenInSchedulingOrder) {
  Probe* b = world.create_object("b")->add_component<Probe>();
  b->label = "b";
  probe->invoke("Tick", 0.2f);
  b->invoke("Tick", 0.1f);
  b->invoke("Again", 0.2f);
  journal().clear();
  // One long frame makes all three calls due: b:Tick at 0.1 s, then p:Tick and b:Again, both at
  // 0.2 s, in the order they were scheduled. The call Again makes for itself waits, so b:Again
  // appears once.
  world.tick(0.25);
  std::vector<std::string> calls;
  std::copy_if(journal().begin(), journal().end(), std::back_inserter(calls),
               [](const std::string& e) { return e.ends_with("Tick") || e.ends_with("Again"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"b:Tick", "p:Tick", "b:Again"}));
}

TEST_F(DelayedCallFixture, CancellingOneMethodKeepsTheOthersAndACancelledCallDoesNotRun) {
  if (!Registry::global().find("Canceller")) Registry::global().add<Canceller>();
  probe->invoke("Tick", 0.1f);
  probe->invoke("Again", 0.1f);
  probe->cancel_invoke("Again");
  EXPECT_TRUE(probe->is_invoking("Tick"));
  EXPECT_FALSE(probe->is_invoking("Again"));
  // Due in the same frame, the canceller runs first and the probe's call no longer does.
  auto* canceller = world.create_object("c")->add_component<Canceller>();
  canceller->peer = probe;
  canceller->invoke("Cancel", 0.05f);
  journal().clear();
  world.tick(0.2);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "cancel"), 1);
  EXPECT_EQ(probe->ticks, 0);
  EXPECT_FALSE(probe->is_invoking("Tick"));
}

TEST_F(DelayedCallFixture, AScriptsCallsRunAndCancelInAnyOrderOfScheduling) {
  probe->invoke("Tick", 0.3f);
  probe->invoke("Tick", 0.1f);
  probe->invoke("Tick", 0.5f);
  probe->invoke("Again", 0.2f);
  // Only the call set for 0.1 s is due by now, though it was scheduled second. With Again
  // cancelled before its 0.2 s, the later counts come from the Ticks at 0.3 s and 0.5 s alone.
  world.tick(0.15);
  EXPECT_EQ(probe->ticks, 1);
  probe->cancel_invoke("Again");
  EXPECT_TRUE(probe->is_invoking("Tick"));
  EXPECT_FALSE(probe->is_invoking("Again"));
  world.tick(0.2);  // 0.35 s
  EXPECT_EQ(probe->ticks, 2);
  EXPECT_TRUE(probe->is_invoking("Tick"));
  world.tick(0.2);  // 0.55 s
  EXPECT_EQ(probe->ticks, 3);
  EXPECT_FALSE(probe->is_invoking("Tick"));
}

TEST_F(DelayedCallFixture, UnknownMethodIsLoggedNotCalled) {
  size_t mark = platform_log().size();
  probe->invoke("Nope", 0);
  EXPECT_EQ(platform_log().since(mark),
            std::vector<std::string>{"DelayedCall: Probe has no method Nope"});
}

TEST_F(DelayedCallFixture, RealTimeWaitsRunWhileTimeIsFrozen) {
  struct Seq {
    static Sequence run(Probe* p) {
      co_await WaitReal{1.0f};
      p->Tick();
      co_await WaitGame{1.0f};
      p->Tick();
    }
  };
  probe->start_sequence(Seq::run(probe));
  world.time().time_scale = 0;
  for (int i = 0; i < 61; ++i) world.tick(1.0 / 60);
  EXPECT_EQ(probe->ticks, 1);
  // Two more real seconds but no game time, so the sequence stays in its second wait until the
  // scale is back at 1.
  for (int i = 0; i < 120; ++i) world.tick(1.0 / 60);
  EXPECT_EQ(probe->ticks, 1);
  world.time().time_scale = 1;
  for (int i = 0; i < 61; ++i) world.tick(1.0 / 60);
  EXPECT_EQ(probe->ticks, 2);
}

}  // namespace
}  // namespace veldt::testing
