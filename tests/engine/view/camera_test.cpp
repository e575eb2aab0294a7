#include "engine/view/camera.h"

#include "tests/engine/view/view_fixture.h"

namespace veldt::testing {
namespace {

TEST_F(ViewTest, CamerasDrawByDepthAndOnlyWhenOn) {
  auto* gun = world.create_object("GunCamera")->add_component<Camera>();
  gun->depth = 1;
  gun->clear_depth_only = true;
  auto* view = world.create_object("FPSCamera")->add_component<Camera>();
  view->object().tag = "MainCamera";
  auto* bullet = world.create_object("BulletCamera")->add_component<Camera>();
  bullet->depth = 2;
  // Creation order was gun, view, bullet. The view sets no depth of its own and must still sort
  // ahead of the gun's 1 and the bullet's 2.
  EXPECT_EQ(Camera::drawn_in_order(world), (std::vector<Camera*>{view, gun, bullet}));
  // One camera loses its component, the other its whole object; either must drop it from the list.
  bullet->set_enabled(false);
  gun->object().set_active(false);
  EXPECT_EQ(Camera::drawn_in_order(world), std::vector<Camera*>{view});
  EXPECT_EQ(Camera::main(world), view);
}

TEST_F(ViewTest, WorldPointsProjectOntoTheScreen) {
  auto* cam = world.create_object("camera")->add_component<Camera>();
  cam->object().set_position({0, 1, 0});
  cam->field_of_view = 90;  // the view's top edge is at 45 degrees
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  std::vector<Case> cases = {
      {{0, 1, 10}, {640, 360, 10}},          // straight ahead: the centre
      {{0, 11, 10}, {640, 0, 10}},           // on the top edge
      {{-10, 1, 10}, {640 - 360, 360, 10}},  // 45 degrees left: the aspect widens x
      {{0, 1, -5}, {640, 360, -5}},          // behind: negative depth
  };
  for (const auto& c : cases) {
    Vec3 s = cam->world_to_screen(c.world, 1280, 720);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4);
  }
  // Drawn into the lower half: the viewport counts from the bottom, the point from the top.
  cam->viewport_size = {1, 0.5f};
  EXPECT_NEAR(cam->world_to_screen({0, 1, 10}, 1280, 720).y, 540, 1e-3);
  EXPECT_NEAR(cam->world_to_screen({0, 11, 10}, 1280, 720).y, 360, 1e-3);
}

}  // namespace
}  // namespace veldt::testing
