/*
 * Draws shipped scenes offscreen and judges the result in two ways: whole pictures against stored
 * PNG files, and triangle counts between two picture qualities. Both tests build a headless GL
 * context, a Screen on top of it, and then a Runtime that starts "boot" and the scene under test.
 * Preferences are written before the first scene starts, and a set number of frames runs before
 * the draw.
 */
#include <gtest/gtest.h>

#include "app/runtime.h"
#include "app/screen.h"
#include "engine/prefs/prefs_store.h"
#include "tests/render/headless.h"

namespace veldt {
namespace {

// What a player sees of shipped scenes, against reference screenshots: a broken renderer, a
// broken scene or a lost font shows here.
struct Case {
  const char* scene;
  double seconds;
  const char* lang;
};

class Screenshots : public ::testing::TestWithParam<Case> {};

TEST_P(Screenshots, MatchReference) {
  const Case& c = GetParam();
  // This has to come before the context is created: Mesa's software rasterizer, llvmpipe, takes
  // its thread count from the environment when it starts up.
  setenv("LP_NUM_THREADS", "2", 1);
  std::string error;
  auto context = render::HeadlessContext::create(640, 360, render::GlApi::DesktopGl, &error);
  ASSERT_TRUE(context) << "no headless GL context: " << error;
  auto screen = Screen::create(*context, &error);
  ASSERT_TRUE(screen) << error;

  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.boot = false;
  options.channel = "xiaomi";
  Runtime rt(options);
  rt.prefs().set_string("lang", c.lang);
  // The input area, the context and the Image below share one size, so change all three together.
  rt.world().input().set_screen(640, 360);
  rt.start("boot");
  rt.start(c.scene);
  // If the scene did not become active, the test stops here with the load error instead of going
  // on to compare pictures.
  ASSERT_EQ(rt.world().active_scene(), c.scene) << rt.world().last_load_error();
  // Sixty frames for each second, with any fraction dropped: 1.5 seconds gives 90 frames.
  rt.run_frames(int(c.seconds * 60));
  screen->draw(rt.world(), rt.simulated_host());

  render::Image drawn{640, 360, context->read_rgba()};
  std::string tag = std::string(c.scene) + "_" + c.lang;
  render::expect_matches_reference_file(
      drawn, std::string(VELDT_SOURCE_DIR) + "/tests/app/reference/" + tag + ".png", tag);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Screenshots,
                         ::testing::Values(Case{"health", 0.5, "zh"}, Case{"Menu", 1, "zh"},
                                           Case{"Menu", 1, "en"}, Case{"LionMission1", 1.5, "zh"}),
                         [](const auto& info) {
                           // Same scene_lang form as the reference file's tag. GoogleTest wants
                           // unique names made of letters, digits and underscores, and "Menu" is
                           // listed in two languages.
                           return std::string(info.param.scene) + "_" + info.param.lang;
                         });

// The stored picture quality reaches the renderer: Low keeps blob shadows and fewer plants and
// tufts, so the same mission view costs fewer triangles.
TEST(Screen, AStoredLowPictureDrawsFewerTrianglesThanHigh) {
  setenv("LP_NUM_THREADS", "2", 1);
  std::string error;
  auto context = render::HeadlessContext::create(320, 180, render::GlApi::DesktopGl, &error);
  ASSERT_TRUE(context) << "no headless GL context: " << error;
  auto screen = Screen::create(*context, &error);
  ASSERT_TRUE(screen) << error;
  int triangles[2] = {0, 0};
  // The quality value doubles as the index into triangles: 0 is Low, 1 is High. Each pass gets a
  // fresh Runtime but draws with the same Screen.
  for (int quality : {0, 1}) {
    RuntimeOptions options;
    options.in_memory_prefs = true;
    options.boot = false;
    Runtime rt(options);
    rt.prefs().set_int("quality", quality);
    rt.start("boot");
    rt.start("LionMission1");
    rt.run_frames(30);
    screen->draw(rt.world(), nullptr);
    triangles[quality] = screen->stats().triangles;
  }
  // Low must cost less than three quarters of High: against 1000 triangles it may draw at most
  // 749. A High view with no triangles fails too, since 0 is not below 0.
  EXPECT_LT(triangles[0], triangles[1] * 3 / 4);
}

}  // namespace
}  // namespace veldt
