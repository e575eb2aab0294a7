// The scope's readout: the range under the crosshair and the wind the bullet feels.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/overlay.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/scope_figures.h"
#include "game/shooting/scope_readout.h"
#include "game/state/vz_environment.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

TEST(WindArrow, IsSeenFromTheShooter) {
  struct Case {
    Vec3 wind, forward;
    const char* arrow;
  };
  const Case cases[] = {
      {{0, 0, 2}, {0, 0, 1}, "↑"},     // blowing along the shot
      {{2, 0, 0}, {0, 0, 1}, "→"},     // to his right
      {{-1, 0, -1}, {0, 0, 1}, "↙"},   // against him, to his left
      {{2, 0, 0}, {-1, -0.2f, 0}, "↓"},  // turned to face it, head on
      {{0, 5, 0}, {0, 0, 1}, ""},      // no horizontal wind
  };
  for (const Case& c : cases)
    EXPECT_STREQ(ScopeReadout::wind_arrow(c.wind, c.forward), c.arrow) << c.arrow;
}

struct Scope : ::testing::Test, ShippedMission {
  void SetUp() override { enter("LionMission1"); }
  // The overlay's texts drawn in the readout area in the last frame, line by line: the
  // rifle's offset, the range, the wind.
  std::vector<std::string> readout() {
    ScreenRect area = scope_figures_area(world.overlay().width, world.overlay().height);
    std::vector<std::pair<float, std::string>> lines;
    for (const auto& c : world.overlay().commands())
      if (c.kind == Overlay::Command::Kind::Label && c.rect.x == area.x)
        lines.push_back({c.rect.y, c.text});
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.second);
    return out;
  }
};

TEST_F(Scope, ReadsTheRangeToTheLionAndTheWindThatDriftsTheBullet) {
  object("Environment").get_component<Vz_Environment>()->WindSpeed = {2, 0, 0};
  seconds(0.5);
  EXPECT_TRUE(readout().empty());  // scope down: no readout
  click("Player/HUD/Scope");
  object("Player").get_component<FPSController>()->aim_at(object("LION"));
  seconds(0.5);
  ASSERT_EQ(readout().size(), 3u);
  EXPECT_EQ(readout()[0], "H 0 : V 0");
  const float lion = distance(object("Player/ViewCamera").position(), object("LION").position());
  const std::string range = readout()[1];
  EXPECT_EQ(range.rfind("距离 ", 0), 0u) << range;
  EXPECT_NEAR(std::stof(range.substr(std::string("距离 ").size())), lion - 0.6f, 1.5f) << range;
  // 2 m/s² across a 58 m flight at 790 m/s: half of 2 × 0.0735² s², about half a centimetre.
  EXPECT_EQ(readout()[2], "风 → 2.0  此距偏移 1 厘米");
  // Aimed at the sky: no range.
  object("Player").get_component<FPSController>()->aim_at(Vec3{0, 40, 20});
  seconds(0.5);
  EXPECT_EQ(readout()[1], "距离 —");
}

}  // namespace
}  // namespace veldt::game
