#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "render/camera_math.h"
#include "render/gpu.h"
#include "render/showcase/showcase.h"
#include "tests/render/headless.h"
#include "tests/support/temp_folder.h"

namespace veldt::render {
namespace {

// Built from the source folder given at compile time, so the tests find it from any working
// directory.
const std::string kReference =
    std::string(VELDT_SOURCE_DIR) + "/tests/render/reference/test_frame.png";

void expect_matches_reference(const Image& drawn, const std::string& tag) {
  expect_matches_reference_file(drawn, kReference, tag);
}

Camera solid_camera(Color background) {
  Camera c;
  c.position = {0, 1, -5};
  c.clear = ClearFlags::SolidColour;
  c.background = background;
  return c;
}

Model plain_box(Vec3 position, Color tint, int layer = 0) {
  Model m;
  m.name = "box";
  m.position = position;
  m.tint = tint;
  m.layer = layer;
  m.shadow = false;
  return m;
}

TEST(HeadlessRender, TestFrameMatchesReferenceImage) {
  // The size has to equal the reference image's, which is checked before the pixels are.
  Headless h(320, 180);
  ASSERT_HEADLESS(h);
  expect_matches_reference(h.draw(test_frame(320, 180)), "desktop");
}

TEST(HeadlessRender, GlesDrawsTheSameFrameWithTheSameShaders) {
  Headless h(320, 180, GlApi::Gles);
  ASSERT_HEADLESS(h);
  expect_matches_reference(h.draw(test_frame(320, 180)), "gles");
}

// Mean brightness (r + g + b) of the picture where it shows the flat ground at y 0 from
// `centre` - `half` to `centre` + `half` (x and z), sampled every 10 cm.
int ground_brightness(const Image& img, const CameraView& view, Vec2 centre, Vec2 half) {
  const Mat4& m = view.view_projection;
  int sum = 0, n = 0;
  for (float x = centre.x - half.x; x <= centre.x + half.x + 1e-4f; x += 0.1f) {
    for (float z = centre.y - half.y; z <= centre.y + half.y + 1e-4f; z += 0.1f) {
      const float w = m[3] * x + m[11] * z + m[15];
      const float px = (m[0] * x + m[8] * z + m[12]) / w, py = (m[1] * x + m[9] * z + m[13]) / w;
      const Rgba p = pixel(img, static_cast<int>((px * 0.5f + 0.5f) * img.width),
                           static_cast<int>((0.5f - py * 0.5f) * img.height));
      sum += p.r + p.g + p.b, ++n;
    }
  }
  return sum / n;
}

Frame flat_ground_under(const Camera& c, Vec3 sun_direction) {
  Frame f;
  f.cameras.push_back(c);
  f.terrain.visible = true;
  f.terrain.origin = {-20, 0, -20};
  f.terrain.columns = f.terrain.rows = 11;
  f.terrain.heights.assign(11 * 11, 0.0f);
  f.environment.sun_direction = sun_direction;
  return f;
}

// A box, and a walking lion whose parts the GPU places, on flat ground under a sun from the
// west, seen from straight above: the ground just east of each, where its shadow falls, is
// darker than the bare ground there, and as light on the west. Both kinds of shadow on High:
// the shadow map and the flattened casters of software rasterisers.
TEST(HeadlessRender, ModelsCastTheirShadowsAwayFromTheSunOnHigh) {
  Camera c;
  c.position = {0, 12, 0};
  c.rotation = Quat::look_rotation({0, -1, 0}, {0, 0, 1});
  c.fov_deg = 40;
  Frame f = flat_ground_under(c, {1, -1, 0});  // the sun falls toward +X at 45 degrees
  Model box;
  box.name = "box";
  box.scale = {1, 2, 1};
  Model lion;
  lion.name = "lion";
  lion.pose = {"walk", 0.3f};
  const CameraView view(c, 1.0f);
  // The ground over a strip of the width of the box at `x` metres east.
  auto strip = [&](const Image& img, float x) {
    return ground_brightness(img, view, {x, 0}, {0, 0.3f});
  };
  // Where each one's shadow falls east of it: the lion's back is lower than the box's top.
  const std::pair<Model, float> cases[] = {{box, 0.8f}, {lion, 1.0f}};
  for (GlApi api : {GlApi::DesktopGl, GlApi::Gles}) {
    for (bool map : {true, false}) {
      RendererOptions options;
      options.shadow_map_in_software = map;
      Headless h(128, 128, api, options);
      ASSERT_HEADLESS(h);
      f.models.clear();
      const Image ground = h.draw(f);
      for (const auto& [model, east] : cases) {
        f.models = {model};
        const Image img = h.draw(f);
        const std::string what = model.name + (api == GlApi::Gles ? ", gles" : ", gl") +
                                 (map ? ", shadow map" : ", flattened");
        EXPECT_LT(strip(img, east), strip(ground, east) * 2 / 3) << what;
        EXPECT_GT(strip(img, -east), strip(ground, -east) * 9 / 10) << what << ": lit on the west";
      }
    }
  }
}

// Grass in a tall box's shadow darkens with the ground under it, seen from above: the blades
// (where the picture differs from the same without grass) are darker in the shadow, east of
// the box, than in the sun as far west.
TEST(HeadlessRender, GrassInAShadowDarkensWithTheGroundOnHigh) {
  Camera c;
  c.position = {0, 16, 0};
  c.rotation = Quat::look_rotation({0, -1, 0}, {0, 0, 1});
  c.fov_deg = 40;
  Frame f = flat_ground_under(c, {1, -1, 0});
  f.scenery.planted = true;
  f.scenery.density = 1.4f;
  Model box;
  box.name = "box";
  box.scale = {4, 8, 4};  // 4 m above the ground: its shadow reaches 6 m east
  f.models.push_back(box);
  Frame bare = f;
  bare.scenery.density = 0;
  const CameraView view(c, 1.0f);
  // Mean brightness of the blades over the ground from `x0` to `x1` metres east, |z| < 1.8.
  auto blades = [&](const Image& grass, const Image& ground, float x0, float x1, int* count) {
    const Mat4& m = view.view_projection;
    long sum = 0;
    *count = 0;
    for (int y = 0; y < grass.height; ++y) {
      for (int x = 0; x < grass.width; ++x) {
        // Back from the pixel to the ground, through the straight-down view.
        const float px = (x + 0.5f) / grass.width * 2 - 1, py = 1 - (y + 0.5f) / grass.height * 2;
        const float wx = px * 16 / m[0], wz = py * 16 / m[9];
        if (wx < x0 || wx > x1 || std::abs(wz) > 1.8f) continue;
        const Rgba a = pixel(grass, x, y), b = pixel(ground, x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24) continue;
        sum += a.r + a.g + a.b, ++*count;
      }
    }
    return *count ? static_cast<int>(sum / *count) : 0;
  };
  for (GlApi api : {GlApi::DesktopGl, GlApi::Gles}) {
    for (bool map : {true, false}) {
      RendererOptions options;
      options.shadow_map_in_software = map;
      Headless h(256, 256, api, options);
      ASSERT_HEADLESS(h);
      const Image grass = h.draw(f), ground = h.draw(bare);
      int shaded = 0, sunlit = 0;
      const int dark = blades(grass, ground, 2.8f, 5.0f, &shaded);
      const int light = blades(grass, ground, -5.0f, -2.8f, &sunlit);
      const std::string where =
          std::string(api == GlApi::Gles ? "gles" : "gl") + (map ? ", shadow map" : ", flattened");
      ASSERT_GT(shaded, 20) << where << ": no blades in the shadow to look at";
      ASSERT_GT(sunlit, 20) << where;
      EXPECT_LT(dark, light * 3 / 4) << where;
    }
  }
}

// Looking straight down from the marksman's eye with the sun behind him: his body is not in
// the picture (the eye is in it), its shadow is, ahead of his feet and not behind them: on
// High through either kind of shadow, and on Low too (a blob under his feet he would not see).
TEST(HeadlessRender, TheMarksmanCastsHisShadowAndIsNotInThePicture) {
  Camera c;
  c.position = {0, 1.6f, 0};
  c.rotation = Quat::look_rotation({0, -1, 0}, {0, 0, 1});  // the view's top toward +Z
  c.fov_deg = 90;
  Frame f = flat_ground_under(c, {0, -1, 1});  // from behind him, 45 degrees up
  f.terrain.low = f.terrain.high = {0.6f, 0.55f, 0.35f, 1};
  const std::optional<Model> man = shooter_under(c.position, c.rotation, f.terrain);
  ASSERT_TRUE(man);
  f.models.push_back(*man);
  Frame alone = f;
  alone.models.clear();
  const CameraView view(c, 1.0f);
  struct Case {
    bool map;
    Quality quality;
    const char* where;
  };
  for (const Case& k :
       {Case{true, Quality::High, "shadow map"}, Case{false, Quality::High, "flattened"},
        Case{false, Quality::Low, "low"}}) {
    RendererOptions options;
    options.shadow_map_in_software = k.map;
    Headless h(128, 128, GlApi::DesktopGl, options);
    ASSERT_HEADLESS(h);
    f.quality = alone.quality = k.quality;
    const Image with = h.draw(f), without = h.draw(alone);
    // His chest's shadow a metre ahead; behind his heels the sun shines on as without him.
    EXPECT_LT(ground_brightness(with, view, {0, 1.0f}, {0.1f, 0.1f}),
              ground_brightness(without, view, {0, 1.0f}, {0.1f, 0.1f}) * 2 / 3) << k.where;
    EXPECT_NEAR(ground_brightness(with, view, {0, -0.9f}, {0.3f, 0.2f}),
                ground_brightness(without, view, {0, -0.9f}, {0.3f, 0.2f}), 6) << k.where;
  }
}

// High draws the sun's shadow map on GPUs only: a software rasteriser cannot afford it. Names
// as drivers and browsers give them (a page's through WEBGL_debug_renderer_info).
TEST(HeadlessRender, SoftwareRasterisersAreKnownByNameAndKeepTheFlattenedShadows) {
  struct Case {
    const char* name;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader "
       "driver)",
       true},
      {"Google SwiftShader", true},
      {"ANGLE (Microsoft, Microsoft Basic Render Driver Direct3D11 vs_5_0 ps_5_0, D3D11)", true},
      {"ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 (0x00002503) Direct3D11 vs_5_0 ps_5_0, D3D11)",
       false},
      {"Mali-G78", false},
      {"Adreno (TM) 650", false},
      {"Apple GPU", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"WebKit WebGL", false},  // a name that hides the device: the first start's timing decides
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(renders_in_software(c.name), c.software) << c.name;
  // This machine renders with Mesa in software.
  for (bool forced : {false, true}) {
    RendererOptions options;
    options.shadow_map_in_software = forced;
    Headless h(16, 16, GlApi::DesktopGl, options);
    ASSERT_HEADLESS(h);
    EXPECT_TRUE(renders_in_software(h.renderer().gpu())) << h.renderer().gpu();
    EXPECT_EQ(h.renderer().shadow_maps(), forced);
  }
}

TEST(HeadlessRender, ContextThatCannotBeMadeSaysWhy) {
  std::string error;
  EXPECT_EQ(HeadlessContext::create(0, 0, GlApi::DesktopGl, &error), nullptr);
  EXPECT_NE(error.find("headless GL"), std::string::npos) << error;
}

TEST(HeadlessRender, RenderingTwiceGivesIdenticalPixels) {
  Headless h(160, 90);
  ASSERT_HEADLESS(h);
  Frame f = mission_frame(160, 90, 2);
  // One renderer draws both, so state left behind by the first frame would show in the second.
  EXPECT_EQ(h.draw(f).rgba, h.draw(f).rgba);
}

TEST(HeadlessRender, CamerasDrawInOrderInsideTheirViewports) {
  Headless h(200, 100);
  ASSERT_HEADLESS(h);
  Frame f;
  f.cameras.push_back(solid_camera({1, 0, 0, 1}));
  Camera right = solid_camera({0, 0, 1, 1});
  right.viewport = {0.5f, 0, 0.5f, 1};
  f.cameras.push_back(right);
  // A camera that only clears depth keeps what the cameras before it drew.
  Camera overlay = solid_camera({0, 1, 0, 1});
  overlay.clear = ClearFlags::DepthOnly;
  overlay.culling_mask = 1u << 8;
  f.cameras.push_back(overlay);
  f.models.push_back(plain_box({0, 1, 0}, {1, 1, 1, 1}, 8));

  Image img = h.draw(f);
  Rgba left = pixel(img, 10, 50), far_right = pixel(img, 190, 50), middle = pixel(img, 100, 50);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.b, 50);
  EXPECT_GT(far_right.b, 200);
  EXPECT_LT(far_right.r, 50);
  EXPECT_GT(middle.g, 100) << "the box of the last camera is drawn over both";
}

TEST(HeadlessRender, CameraDrawsOnlyTheLayersOfItsMask) {
  Headless h(100, 100);
  ASSERT_HEADLESS(h);
  Frame f;
  Camera c = solid_camera({0, 0, 0, 1});
  // Bit n of the mask admits layer n: the box on layer 3 stays hidden until it moves to layer 0.
  c.culling_mask = 1u << 0;
  f.cameras.push_back(c);
  f.models.push_back(plain_box({0, 1, 0}, {1, 1, 1, 1}, 3));
  Rgba centre = pixel(h.draw(f), 50, 50);
  EXPECT_LT(centre.r + centre.g + centre.b, 10);
  f.models[0].layer = 0;
  centre = pixel(h.draw(f), 50, 50);
  EXPECT_GT(centre.r + centre.g + centre.b, 100);
}

TEST(HeadlessRender, ModelsShareOneDrawCallAndStatsCountTriangles) {
  Headless h(100, 100);
  ASSERT_HEADLESS(h);
  Frame f;
  f.cameras.push_back(solid_camera({0, 0, 0, 1}));
  // Five boxes at x from -0.6 to 0.6, all in view, at 12 triangles apiece.
  for (int i = 0; i < 5; ++i) f.models.push_back(plain_box({i * 0.3f - 0.6f, 1, 2}, {1, 1, 1, 1}));
  h.draw(f);
  EXPECT_EQ(h.renderer().stats().draw_calls, 1);
  EXPECT_EQ(h.renderer().stats().triangles, 5 * 12);
  // Out of view, nothing is sent.
  for (Model& m : f.models) m.position.z = -20;
  // At z = -20 the boxes are 15 units behind the camera. The count of 0 also shows that the
  // statistics start afresh with each render.
  h.draw(f);
  EXPECT_EQ(h.renderer().stats().triangles, 0);
}

TEST(HeadlessRender, MissingImageShowsMagentaAndIsReportedOnce) {
  Headless h(64, 64);
  ASSERT_HEADLESS(h);
  Frame f;
  UiQuad q;
  q.rect = {0, 0, 64, 64};
  q.image = "/nonexistent/sprite.png";
  f.canvas.push_back(q);
  // The first of two draws: a renderer that reported the missing file on each one would list two
  // problems below.
  h.draw(f);
  Rgba p = pixel(h.draw(f), 32, 32);
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.g, 0);
  EXPECT_EQ(p.b, 255);
  ASSERT_EQ(h.renderer().problems().size(), 1u);
  EXPECT_NE(h.renderer().problems()[0].find("/nonexistent/sprite.png"), std::string::npos);
}

TEST(HeadlessRender, PngSpritesAreDrawnWithTheirColours) {
  Headless h(64, 64);
  ASSERT_HEADLESS(h);
  test_support::TempFolder folder("veldt-render");
  const auto path = folder.path() / "sprite.png";
  // Two texels, green on the left and blue on the right, stretched over 64 pixels. The samples at
  // x = 4 and x = 60 keep clear of the seam at 32, where filtering may mix them.
  Image sprite{2, 1, {0, 255, 0, 255, 0, 0, 255, 255}};
  std::string error;
  ASSERT_TRUE(write_png(path.string(), sprite, &error)) << error;
  Frame f;
  UiQuad q;
  q.rect = {0, 0, 64, 64};
  q.image = path.string();
  f.canvas.push_back(q);
  Image img = h.draw(f);
  EXPECT_GT(pixel(img, 4, 32).g, 200);
  EXPECT_GT(pixel(img, 60, 32).b, 200);
  q.pressed = true;
  f.canvas[0] = q;
  // The same point gave more than 200 before the press, so the drop comes from the pressed flag.
  EXPECT_LT(pixel(h.draw(f), 4, 32).g, 200) << "a pressed button darkens";
}

TEST(HeadlessRender, ScopeOverlayIsBlackOutsideItsClearLens) {
  Headless h(320, 180);
  ASSERT_HEADLESS(h);
  Frame f = showcase_frame(320, 180, ShowcaseView::Scope);
  Image img = h.draw(f);
  Rgba corner = pixel(img, 2, 90), lens = pixel(img, 120, 60);
  EXPECT_LT(corner.r + corner.g + corner.b, 10);
  EXPECT_GT(lens.r + lens.g + lens.b, 200);
}

}  // namespace
}  // namespace veldt::render
