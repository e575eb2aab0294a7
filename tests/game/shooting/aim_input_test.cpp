// Aiming: the touch areas (anchors, joystick, swipe, release) and the view controller's limits.

#include <gtest/gtest.h>

#include "engine/view/camera.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/touch_screen_val.h"
#include "tests/game/shooting/range.h"

namespace veldt::game::testing {
namespace {

struct Touches : Range {
  // Each call makes a new object with its own area. The rectangle's x and y are an offset from the
  // anchor, not a screen position, and the result can be read without running a frame.
  TouchScreenVal* area(TouchPosition anchor, ScreenRect button) {
    auto* t = world.create_object("Area")->add_component<TouchScreenVal>();
    t->set_area(button, anchor);
    return t;
  }
  // A finger at a screen point, on a frame of its own: a new touch reads as began for the
  // whole frame it lands in.
  void finger(Vec2 point, TouchPhase phase) {
    // The frame runs before the new phase is set, so the caller reads the area in the same frame
    // as the touch.
    if (phase != TouchPhase::Began) frames(1);
    world.input().touch(0, point, phase);
  }
};

TEST_F(Touches, AreasAreAnchoredToTheScreen) {
  struct Case {
    TouchPosition anchor;
    float x, y;
  };
  // 1280 × 720, offset (10, 20), size 200 × 100.
  const Case cases[] = {
      {Top, 550, 20},           {Middle, 550, 330},    {Bottom, 550, 640},
      {TopLeft, 10, 20},        {TopRight, 1090, 20},  {MiddleLeft, 10, 330},
      {MiddleRight, 1090, 330}, {BottomLeft, 10, 640}, {BottomRight, 1090, 640},
  };
  // The offset is added whatever the anchor: on the right 1280 - 200 + 10 = 1090, in the middle
  // (720 - 100) / 2 + 20 = 330. Moving in from the right or bottom edge therefore takes a negative
  // offset.
  for (const Case& c : cases) {
    TouchScreenVal* t = area(c.anchor, {10, 20, 200, 100});
    EXPECT_EQ(t->AreaTouch, (ScreenRect{c.x, c.y, 200, 100})) << c.anchor;
    EXPECT_EQ(t->buttonPositionInitial, (Vec2{c.x + 100, c.y + 50})) << c.anchor;
  }
}

TEST_F(Touches, ASwipeThatStopsHalvesEveryFrame) {
  TouchScreenVal* aim = area(MiddleRight, {0, 0, 640, 720});
  finger({700, 300}, TouchPhase::Began);
  EXPECT_EQ(aim->OnDragDirection(true), (Vec2{0, 0}));
  finger({740, 310}, TouchPhase::Moved);
  EXPECT_EQ(aim->OnDragDirection(true), (Vec2{40, 10}));
  // The finger rests but stays down: the last step of 40 decays to 20, 10 and 5, with one read per
  // frame.
  for (float expect : {20.0f, 10.0f, 5.0f}) {
    finger({740, 310}, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(aim->OnDragDirection(true).x, expect);
  }
  EXPECT_TRUE(aim->IsPressed);
}

TEST_F(Touches, TheJoystickGivesFullSpeedOnceTheFingerMoves) {
  TouchScreenVal* move = area(BottomLeft, {20, -20, 300, 300});
  finger({150, 500}, TouchPhase::Began);
  EXPECT_EQ(move->OnTouchDirection(false), (Vec2{0, 0}));
  finger({150, 500}, TouchPhase::Stationary);
  EXPECT_EQ(move->OnTouchDirection(false), (Vec2{0, 0}));
  finger({150, 497}, TouchPhase::Moved);  // 3 pixels up the screen
  // Screen y grows downwards but the result's y grows upwards. Its length is 1 after only 3
  // pixels, so it carries no distance.
  EXPECT_EQ(move->OnTouchDirection(false), (Vec2{0, 1}));
}

TEST_F(Touches, LiftingAFingerInsideTheZoomAreaReleasesOnce) {
  TouchScreenVal* zoom = area(TopRight, {-20, 20, 160, 160});
  finger({1150, 100}, TouchPhase::Began);
  EXPECT_FALSE(zoom->OnTouchRelease());
  finger({1150, 100}, TouchPhase::Ended);
  EXPECT_TRUE(zoom->OnTouchRelease());
  frames(1);  // the ended touch is gone
  EXPECT_FALSE(zoom->OnTouchRelease());

  // The area spans x 1100 to 1260. This finger starts inside but lifts at x 600, so it must not
  // count as a release.
  world.input().touch(1, {1150, 100}, TouchPhase::Began);
  world.input().touch(1, {600, 100}, TouchPhase::Moved);
  world.input().touch(1, {600, 100}, TouchPhase::Ended);
  EXPECT_FALSE(zoom->OnTouchRelease());
}

struct View : Range {
  FPSController* fps = nullptr;
  SceneObject* player = nullptr;
  // The player stays inactive until the camera child and the controller are both in place, so the
  // controller starts on a complete hierarchy.
  View() {
    player = world.create_object("Player");
    player->set_active(false);
    world.create_object("Camera", player)->add_component<Camera>();
    fps = player->add_component<FPSController>();
    player->set_active(true);
    frames(1);
  }
  // Degrees above the horizon, taken from the forward vector, so recoil shows here even when
  // rotationY is at its limit.
  float pitch() const {
    Vec3 f = player->forward();
    return std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z)) * kRad2Deg;
  }
};

TEST_F(View, TiltStopsAtTheLimitAndRecoilLiftsPastIt) {
  fps->mouseDirection = {0, 1};
  frames(60);
  EXPECT_FLOAT_EQ(fps->rotationY, 60);
  EXPECT_NEAR(pitch(), 60, 0.01f);
  fps->mouseDirection = {};
  // With the input cleared, only this kick can carry the view above 60.
  fps->stunY = 10;
  frames(1);
  EXPECT_GT(pitch(), 65);
}

TEST_F(View, AFrozenGameStoresTheTurnAndAppliesItLater) {
  world.time().time_scale = 0;
  fps->mouseDirection = {1, 0};
  // Two frames of input store 30 degrees; the ten without input neither add to them nor lose them.
  frames(2);
  fps->mouseDirection = {};
  frames(10);
  EXPECT_EQ(fps->rotationX, 0);
  EXPECT_FLOAT_EQ(fps->rotationXtemp, 30);
  world.time().time_scale = 1;
  frames(60);
  EXPECT_NEAR(fps->rotationX, 30, 0.01f);
}

TEST_F(View, AimAtTurnsTheCameraOntoThePoint) {
  Vec3 target{12, 3, 40};
  fps->aim_at(target);
  SceneObject& cam = *player->find_child("Camera");
  Vec3 want = normalized(target - cam.position());
  // Measured from the camera, not the player's origin. For unit vectors 0.99999 allows about 0.26
  // degrees.
  EXPECT_GT(dot(cam.forward(), want), 0.99999f);
}

}  // namespace
}  // namespace veldt::game::testing
