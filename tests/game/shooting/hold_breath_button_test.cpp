/*
 * Taps the scope button and holds the breath button through raw touches, then reads the effect
 * from the gun and the view controller. Each touch lands on a button's centre and is followed by
 * one frame. The scope has to come up first, because the breath button is hidden without it.
 */
#include "game/shooting/hold_breath_button.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_rect.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/gun.h"
#include "game/state/game_data_manager.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

// Mission 2 on a phone: fingers on the HUD's buttons.
class HoldBreathOnTouch : public ::testing::Test, public ShippedMission {
 protected:
  void SetUp() override {
    // The flag sits in a singleton, not in the world, so an earlier test could leave it set.
    GameDataManager::Instance()->isZoom = false;
    // centre_of measures against the same size; if the two differed, touches could miss the
    // buttons.
    world.input().set_screen(1280, 720);
    enter("level2gameplay");
    seconds(0.5);
  }
  Vec2 centre_of(const std::string& path) {
    ScreenRect r = object(path).get_component<UiRect>()->screen_rect(1280, 720);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void finger(int id, const std::string& path, TouchPhase phase) {
    world.input().touch(id, centre_of(path), phase);
    runtime.run_frames(1);
  }
  float breath_target() {
    return world.find_component<FPSController>()->breathHolderValtarget;
  }
};

TEST_F(HoldBreathOnTouch, TheButtonShowsWithTheScopeAndHoldsTheBreathWhileHeld) {
  EXPECT_FALSE(shown("Player/HUD/Breath")) << "nothing to still without the scope";
  finger(1, "Player/HUD/Scope", TouchPhase::Began);
  finger(1, "Player/HUD/Scope", TouchPhase::Ended);
  runtime.run_frames(1);
  ASSERT_TRUE(world.find_component<Gun>()->Zooming);
  EXPECT_TRUE(shown("Player/HUD/Breath"));

  finger(2, "Player/HUD/Breath", TouchPhase::Began);
  // Gives breathHolderVal time to fade below 0.1. After the release only the target is checked, so
  // one frame is enough there.
  runtime.run_frames(30);
  EXPECT_EQ(breath_target(), 0) << "held: the breath is held";
  EXPECT_LT(world.find_component<FPSController>()->breathHolderVal, 0.1f) << "the sway fades";
  finger(2, "Player/HUD/Breath", TouchPhase::Ended);
  EXPECT_EQ(breath_target(), 1) << "let go: the breath goes out";

  finger(1, "Player/HUD/Scope", TouchPhase::Began);
  finger(1, "Player/HUD/Scope", TouchPhase::Ended);
  runtime.run_frames(1);
  EXPECT_FALSE(shown("Player/HUD/Breath"));
}

}  // namespace
}  // namespace veldt::game
