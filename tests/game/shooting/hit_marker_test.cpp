// The reticle's marker: white corners for a moment on a hit, red and longer on a kill.

#include <gtest/gtest.h>

#include "engine/core/overlay.h"
#include "game/shooting/fps_controller.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

struct Marker : ::testing::Test, ShippedMission {
  void SetUp() override { enter("LionMission1"); }
  // The corners drawn in the last frame: boxes around the screen's middle, by colour.
  int corners(bool red) {
    const Overlay& o = world.overlay();
    int n = 0;
    for (const auto& c : o.commands()) {
      if (c.kind != Overlay::Command::Kind::Box) continue;
      const float dx = c.rect.x + c.rect.w / 2 - o.width / 2.0f;
      const float dy = c.rect.y + c.rect.h / 2 - o.height / 2.0f;
      if (dx * dx + dy * dy < 60 * 60 && (c.colour.g < 0.5f) == red) ++n;
    }
    return n;
  }
};

TEST_F(Marker, AKillLightsRedCornersThatFade) {
  seconds(1);
  object("Player").get_component<FPSController>()->aim_at(object("LION"));
  runtime.run_frames(1);
  EXPECT_EQ(corners(true), 0);
  click("Player/HUD/Fire");
  seconds(0.15);  // the bullet's flight
  EXPECT_EQ(corners(true), 8);  // four corners of two arms
  EXPECT_EQ(corners(false), 0);
  seconds(1);
  EXPECT_EQ(corners(true), 0);
}

TEST_F(Marker, AMissLightsNothing) {
  seconds(1);
  object("Player").get_component<FPSController>()->aim_at(Vec3{0, 30, 30});
  runtime.run_frames(1);
  click("Player/HUD/Fire");
  for (int frame = 0; frame < 20; ++frame) {
    runtime.run_frames(1);
    EXPECT_EQ(corners(true) + corners(false), 0);
  }
}

}  // namespace
}  // namespace veldt::game
