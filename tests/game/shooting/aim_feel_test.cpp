// How aiming feels on the shipped player rig: how far the view turns for a sweep of the mouse
// or the thumb, and, with the scope up, how far the scene moves on screen per pixel of input.
// Run with --gtest_also_run_disabled_tests to print the table of numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "app/runtime.h"
#include "tests/app/mission_options.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_button.h"
#include "engine/view/camera.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/fps_input_controller.h"
#include "game/shooting/gun_handdle.h"

namespace veldt::game {
namespace {

struct Screen {
  const char* name;
  int width, height;
};

// A window, a phone held sideways (844 x 390 CSS pixels, letterboxed to 16:9) at two and one
// device pixels per CSS pixel, and a small window.
const Screen kScreens[] = {
    {"window 1280x720", 1280, 720},
    {"phone 844x390 @2", 1386, 780},
    {"phone 844x390 @1", 693, 390},
    {"window 960x540", 960, 540},
};

struct Feel {
  float mouse_sweep_degrees;  // the mouse across the window's width, unscoped
  float thumb_sweep_degrees;  // a thumb across half the screen's width, unscoped
  float mouse_scoped_ratio;   // scene pixels moved per mouse pixel, scope up
  float thumb_scoped_ratio;   // scene pixels moved per pixel of drag, scope up
};

class Player {
 public:
  // `setting`: the stored aim sensitivity in per cent (0: none stored).
  explicit Player(Screen screen, int setting = 0) : screen_(screen) {
    if (setting) runtime_.prefs().set_int("aim_sensitivity", setting);
    world_.input().set_screen(screen.width, screen.height);
    runtime_.start("LionMission1");
    view_ = world_.find_path("Player")->get_component<FPSController>();
    // No sway: only the input turns the view.
    view_->noiseX = view_->noiseY = 0;
    desktop_ = world_.find_path("Player")->get_component<FPSInputController>();
    settle();
  }

  void scope_up() {
    world_.find_path("Player/HUD/Scope")->get_component<UiButton>()->click();
    runtime_.run_frames(120);
  }

  // Degrees turned by `pixels` of mouse motion, spread over ten frames, with the window's desktop
  // controller on (it writes the aim every frame, so it is off for the thumb, as on a phone).
  float mouse(float pixels) {
    desktop_->set_enabled(true);
    float before = view_->rotationX;
    for (int i = 0; i < 10; ++i) {
      world_.input().mouse_delta({pixels / 10, 0});
      runtime_.run_frames(1);
    }
    settle();
    desktop_->set_enabled(false);
    return view_->rotationX - before;
  }

  // Degrees turned by a finger drawn `pixels` to the left through the aim area, over ten frames,
  // then held still until the view stops and lifted.
  float thumb(float pixels) {
    float before = view_->rotationX;
    Vec2 at{float(screen_.width) - 10, float(screen_.height) / 2};
    world_.input().touch(7, at, TouchPhase::Began);
    runtime_.run_frames(1);
    for (int i = 0; i < 10; ++i) {
      at.x -= pixels / 10;
      world_.input().touch(7, at, TouchPhase::Moved);
      runtime_.run_frames(1);
    }
    settle();
    world_.input().touch(7, at, TouchPhase::Ended);
    settle();
    return before - view_->rotationX;  // a drag to the left turns the view right
  }

  // Screen pixels at the centre per degree of turn, at the view camera's field of view.
  float pixels_per_degree() const {
    float fov = world_.find_path("Player/ViewCamera")->get_component<Camera>()->field_of_view;
    return float(screen_.height) / 2 / std::tan(fov / 2 * 3.14159265f / 180) * 3.14159265f / 180;
  }

  Feel feel() {
    Feel f{};
    // Short sweeps, scaled to the whole: the turn is linear in the input, and a turn past 360
    // degrees would wrap to 0.
    f.mouse_sweep_degrees = mouse(100) * float(screen_.width) / 100;
    f.thumb_sweep_degrees = thumb(100) * float(screen_.width) / 2 / 100;
    scope_up();
    f.mouse_scoped_ratio = mouse(40) * pixels_per_degree() / 40;
    f.thumb_scoped_ratio = thumb(40) * pixels_per_degree() / 40;
    return f;
  }

 private:
  void settle() { runtime_.run_frames(60); }

  Screen screen_;
  Runtime runtime_{veldt::testing::mission_options()};
  World& world_ = runtime_.world();
  FPSController* view_ = nullptr;
  FPSInputController* desktop_ = nullptr;
};

TEST(AimFeel, ASweepTurnsAQuarterAndTheScopeFollowsTheHand) {
  for (const Screen& screen : kScreens) {
    Feel f = Player(screen).feel();
    EXPECT_NEAR(f.mouse_sweep_degrees, 90, 10) << screen.name;
    EXPECT_NEAR(f.thumb_sweep_degrees, 90, 10) << screen.name;
    // Scoped, the scene moves about as far as the hand: the crosshair goes where it is pushed.
    EXPECT_GT(f.mouse_scoped_ratio, 0.5f) << screen.name;
    EXPECT_LT(f.mouse_scoped_ratio, 2.0f) << screen.name;
    EXPECT_GT(f.thumb_scoped_ratio, 0.5f) << screen.name;
    EXPECT_LT(f.thumb_scoped_ratio, 2.5f) << screen.name;
  }
}

// The settings page's steps are stored and scale the turn; a stored value out of bounds counts
// as none.
TEST(AimFeel, TheStoredSettingScalesTheTurn) {
  struct Case {
    int stored;
    float sweep;
  };
  for (Case c : {Case{200, 180}, Case{50, 45}, Case{5000, 90}}) {
    Feel f = Player(kScreens[0], c.stored).feel();
    EXPECT_NEAR(f.mouse_sweep_degrees, c.sweep, 1) << c.stored;
    EXPECT_NEAR(f.thumb_sweep_degrees, c.sweep, 1) << c.stored;
  }
}

TEST(AimFeel, DISABLED_PrintTheNumbers) {
  std::printf("%-18s %12s %12s %12s %12s\n", "screen", "mouse sweep", "thumb sweep", "mouse scope",
              "thumb scope");
  for (const Screen& screen : kScreens) {
    Feel f = Player(screen).feel();
    std::printf("%-18s %11.1f° %11.1f° %11.2fx %11.2fx\n", screen.name, f.mouse_sweep_degrees,
                f.thumb_sweep_degrees, f.mouse_scoped_ratio, f.thumb_scoped_ratio);
  }
}

}  // namespace
}  // namespace veldt::game
