#include "engine/ui/ui_rect.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register.h"

namespace veldt::testing {
namespace {

void expect_near(ScreenRect got, ScreenRect want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  EXPECT_NEAR(got.w, want.w, 1e-3) << what;
  EXPECT_NEAR(got.h, want.h, 1e-3) << what;
}

// A full-screen panel with a 10-unit margin, and a button in its bottom-right corner (canvas
// units count up from the bottom, the screen's pixels down from the top).
class UiRectTest : public ::testing::Test {
 protected:
  UiRectTest() {
    // The registry is global and outlasts each fixture, so the types are registered only if an
    // earlier test has not done it.
    if (!Registry::global().find("Canvas")) register_ui_types(Registry::global());
    SceneObject* root = world.create_object("Canvas");
    canvas = root->add_component<Canvas>();
    SceneObject* p = world.create_object("Panel", root);
    panel = p->add_component<UiRect>();
    panel->anchor_min = {0, 0};
    panel->anchor_max = {1, 1};
    // With stretched anchors this is added to the parent's size: 1280 - 20 = 1260 wide, 10 units
    // in from each side.
    panel->size_delta = {-20, -20};
    button = world.create_object("Fire", p)->add_component<UiRect>();
    button->anchor_min = button->anchor_max = {1, 0};
    button->pivot = {1, 0};
    // Counted from the panel's bottom-right corner at (1270, 10), this puts the pivot at (1260,
    // 20).
    button->anchored_position = {-10, 10};
    button->size_delta = {100, 50};
  }
  World world;
  Canvas* canvas;
  UiRect* panel;
  UiRect* button;
};

TEST_F(UiRectTest, AnchorsStretchWithTheScreenInsideItsSafeArea) {
  struct Case {
    int width, height;
    float match;
    ScreenRect panel, button;
    bool expand = false;
    Input::Insets insets{};
  };
  std::vector<Case> cases = {
      {1280, 720, 0, {10, 10, 1260, 700}, {1160, 650, 100, 50}},
      {2560, 1440, 0, {20, 20, 2520, 1400}, {2320, 1300, 200, 100}},  // twice the reference
      {1920, 720, 1, {10, 10, 1900, 700}, {1800, 650, 100, 50}},      // wider, matched on height
      {1920, 720, 0, {15, 15, 1890, 690}, {1740, 615, 150, 75}},      // wider, matched on width
      // Expanded, a 20:9 phone scales by its height and a 4:3 tablet by its width; the
      // corner button keeps to the corner.
      {2400, 1080, 0, {15, 15, 2370, 1050}, {2220, 975, 150, 75}, true},
      {1024, 768, 1, {8, 8, 1008, 752}, {928, 712, 80, 40}, true},
      // Notches at the sides and a bar at the bottom: the canvas fills what they leave.
      {1280, 720, 0, {49.375f, 9.375f, 1181.25f, 681.25f}, {1127.5f, 634.375f, 93.75f, 46.875f},
       true, {40, 40, 0, 20}},
  };
  for (const auto& c : cases) {
    canvas->match_width_or_height = c.match;
    canvas->expand = c.expand;
    world.input().set_safe_insets(c.insets);
    std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    expect_near(panel->screen_rect(c.width, c.height), c.panel, "panel " + what);
    expect_near(button->screen_rect(c.width, c.height), c.button, "button " + what);
  }
}

TEST_F(UiRectTest, LocalScaleGrowsAboutThePivot) {
  button->object().set_local_scale({1.5f, 1.5f, 1});
  // The pivot, the bottom-right corner at (1260, 700) on the screen, stays put.
  EXPECT_EQ(button->screen_rect(1280, 720), (ScreenRect{1110, 625, 150, 75}));
  // About its centre, which the anchored position now puts there.
  button->pivot = {0.5f, 0.5f};
  EXPECT_EQ(button->screen_rect(1280, 720), (ScreenRect{1185, 662.5f, 150, 75}));
}

}  // namespace
}  // namespace veldt::testing
