#include "app/desktop_mouse.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_rect.h"
#include "game/shooting/fps_input_controller.h"
#include "game/shooting/gun.h"
#include "game/shooting/vz_bullet.h"
#include "game/state/game_data_manager.h"
#include "tests/support/shipped_mission.h"

namespace veldt {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// A shipped mission played with a desktop mouse, one frame at a time, as the window drives it:
// the game's frame, then the mouse follows what the game now wants of the pointer.
class DesktopMouseInAMission : public ::testing::Test, public game::ShippedMission {
 protected:
  void play(const std::string& scene, DesktopMouse::Mode mode = DesktopMouse::Mode::marksman) {
    game::GameDataManager::Instance()->isZoom = false;
    mouse = std::make_unique<DesktopMouse>(world.input(), mode, 0);
    world.input().set_screen(kWidth, kHeight);
    enter(scene);
    // The shells switch the desktop controller on once a mouse is there.
    for (auto* c : world.find_components<game::FPSInputController>(true)) c->set_enabled(true);
    frames(30);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime.tick(1.0 / 60);
      mouse->follow(world);
    }
  }
  void click(int button, Vec2 at = {kWidth / 2.0f, kHeight / 2.0f}) {
    mouse->button(button, true, at);
    frames(1);
    mouse->button(button, false, at);
    frames(1);
  }
  Vec2 centre_of(const std::string& path) {
    ScreenRect r = object(path).get_component<UiRect>()->screen_rect(kWidth, kHeight);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  game::Gun& gun() { return *world.find_component<game::Gun>(); }
  size_t bullets() { return world.find_components<game::Vz_Bullet>().size(); }
  float yaw() { return object("Player").local_rotation().euler_degrees().y; }

  std::unique_ptr<DesktopMouse> mouse;
};

TEST_F(DesktopMouseInAMission, ThePointerLocksForAimingAndTheButtonsFireAndScope) {
  play("level2gameplay");
  ASSERT_TRUE(mouse->locked()) << "the fire button is on screen: the view takes the pointer";
  const float before = yaw();
  mouse->moved({}, {200, 0});
  frames(20);
  EXPECT_GT(yaw() - before, 5) << "the mouse turns the view, to the right";

  click(1);
  EXPECT_TRUE(gun().Zooming) << "the right button raises the scope";
  const size_t flying = bullets();
  click(0);
  EXPECT_EQ(bullets(), flying + 1) << "the left button fires";
  click(1);
  EXPECT_FALSE(gun().Zooming) << "and lowers it";
}

TEST_F(DesktopMouseInAMission, EscPausesAndFreesThePointerAndTheFirstClickAfterResumeWorks) {
  play("LionMission1");  // its pause drops the scope
  click(1);
  ASSERT_TRUE(gun().Zooming);
  world.input().press_key("escape");
  frames(2);
  EXPECT_TRUE(shown("UI/PausePanel"));
  EXPECT_FALSE(mouse->locked()) << "the pause gives the pointer back";
  // The free pointer is a finger on the panel.
  click(0, centre_of("UI/PausePanel/Box/Resume"));
  EXPECT_FALSE(shown("UI/PausePanel"));
  EXPECT_TRUE(mouse->locked());
  frames(60);  // the reload the pause asked for
  click(1);
  EXPECT_TRUE(gun().Zooming) << "the first press after the resume raises the scope";
}

TEST_F(DesktopMouseInAMission, TheFingerModeKeepsTheLeftButtonAFingerOnTheScreen) {
  play("level2gameplay", DesktopMouse::Mode::finger);
  EXPECT_FALSE(mouse->locked());
  click(0, centre_of("Player/HUD/Scope"));
  EXPECT_TRUE(gun().Zooming) << "a tap on the on-screen scope button";
  const size_t flying = bullets();
  click(0);
  EXPECT_EQ(bullets(), flying) << "a tap on the view fires nothing";
}

}  // namespace
}  // namespace veldt
