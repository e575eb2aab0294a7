/*
 * Checks the order of work within a frame and how many physics steps a frame takes. Probes and a
 * fake physics backend write to one shared journal, which the tests clear, fill by ticking the
 * world and compare entry by entry. Register the probe type before creating objects that use it.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"

namespace veldt::testing {
namespace {

class CountingPhysics : public PhysicsBackend {
 public:
  // Does no physics; it only records where in the frame the step falls.
  void step(float dt) override {
    journal().push_back("physics");
    last_dt = dt;
  }
  float last_dt = 0;
};

TEST(FrameOrder, EntriesRunInTheEnginesOrder) {
  register_probe();
  journal().clear();
  World world;
  CountingPhysics physics;
  world.set_physics(&physics);
  world.time().fixed_delta = 0.02f;
  auto* p = world.create_object("a")->add_component<Probe>();
  // Set after the component was added, which is why awake and enable appear under the default
  // label "p" and the rest under "a".
  p->label = "a";
  p->invoke("Tick", 0);
  // The frame is as long as fixed_delta, so exactly one physics step falls in it.
  world.tick(0.02);
  EXPECT_EQ(journal(), (std::vector<std::string>{"p:awake", "p:enable", "a:start", "a:fixed",
                                                 "physics", "a:update", "a:Tick"}));
}

TEST(FrameOrder, PhysicsStepsFollowTheScaledAccumulator) {
  register_probe();
  World world;
  CountingPhysics physics;
  world.set_physics(&physics);
  world.time().fixed_delta = 0.02f;
  world.time().time_scale = 0.25f;
  // 100 frames of 1/60 s at a quarter speed are 0.41667 game seconds: 20 steps of 0.02 s.
  journal().clear();
  for (int i = 0; i < 100; ++i) world.tick(1.0 / 60);
  // 20 steps use 0.4 s, and the remaining 0.01667 s is less than a step and stays in the
  // accumulator.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "physics"), 20);
  world.time().time_scale = 0;
  journal().clear();
  for (int i = 0; i < 100; ++i) world.tick(1.0 / 60);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "physics"), 0);
  // Both loops count here, as real time ignores the scale: 200 frames in all.
  EXPECT_NEAR(world.time().real(), 200.0 / 60, 1e-4);
}

TEST(FrameOrder, StartRunsBeforeTheFirstUpdateOfObjectsCreatedMidFrame) {
  register_probe();
  World world;
  struct Spawner : Probe {
    // Replaces the Probe's own update and writes nothing to the journal, so no "p:update" is
    // expected below. The check on spawned limits it to one child.
    void update() override {
      if (!spawned) {
        spawned = world().create_object("child")->add_component<Probe>();
        spawned->label = "child";
      }
    }
    Probe* spawned = nullptr;
  };
  auto* s = new Spawner;
  // The unique_ptr hands ownership to the object, so the test must not delete s.
  world.create_object("spawner")->add_component(std::unique_ptr<Component>(s));
  world.tick(1.0 / 60);
  // Drops what the creating frame wrote; the child's start must come in the next one.
  journal().clear();
  world.tick(1.0 / 60);
  // One physics step falls in this frame; the new script starts before all of it.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"child:start", "p:fixed", "child:fixed", "child:update"}));
}

}  // namespace
}  // namespace veldt::testing
