#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"

namespace veldt::testing {
namespace {

// A sequence whose own step deactivates its object must stop there: the rest of that step runs
// up to its next wait (the step cannot be cut short), then nothing more, even once the object
// is active again.
struct SequenceStop : ::testing::Test {
  void SetUp() override {
    register_probe();
    journal().clear();
    probe = world.create_object("a")->add_component<Probe>();
    world.tick(1.0 / 60);  // start
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.tick(1.0 / 60);
  }
  World world;
  Probe* probe = nullptr;
};

TEST_F(SequenceStop, DeactivatingItsObjectAfterAWaitStopsIt) {
  struct Seq {
    static Sequence run(Probe* p) {
      co_await NextFrame{};
      p->object().set_active(false);
      p->Tick();
      co_await WaitGame{0.1f};
      p->Tick();
    }
  };
  probe->start_sequence(Seq::run(probe));
  frames(2);
  EXPECT_EQ(probe->ticks, 1);
  probe->object().set_active(true);
  frames(30);
  EXPECT_EQ(probe->ticks, 1);
}

TEST_F(SequenceStop, DeactivatingItsObjectBeforeItsFirstWaitStopsIt) {
  struct Seq {
    static Sequence run(Probe* p) {
      p->object().set_active(false);
      p->Tick();
      co_await NextFrame{};
      p->Tick();
    }
  };
  probe->start_sequence(Seq::run(probe));
  EXPECT_EQ(probe->ticks, 1);
  probe->object().set_active(true);
  frames(5);
  EXPECT_EQ(probe->ticks, 1);
}

// Stopped from outside (another object deactivates it), a sequence waits no more.
TEST_F(SequenceStop, DeactivatedFromOutsideItStopsAtItsWait) {
  struct Seq {
    static Sequence run(Probe* p) {
      co_await WaitGame{0.1f};
      p->Tick();
    }
  };
  probe->start_sequence(Seq::run(probe));
  probe->object().set_active(false);
  probe->object().set_active(true);
  frames(30);
  EXPECT_EQ(probe->ticks, 0);
}

}  // namespace
}  // namespace veldt::testing
