#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "render/ground_texture.h"
#include "render/lighting.h"
#include "render/planting.h"
#include "render/world_geometry.h"

namespace veldt::render {
namespace {

Terrain rolling_terrain() {
  Terrain t;
  t.visible = true;
  t.spacing = 8;
  t.columns = t.rows = 101;
  t.origin = {-400, 0, -400};
  for (int z = 0; z < t.rows; ++z)
    for (int x = 0; x < t.columns; ++x) {
      float wx = x * t.spacing - 400, wz = z * t.spacing - 400;
      float r = std::hypot(wx, wz);
      t.heights.push_back(r < 70 ? 0 : 3 * std::sin(wx / 40) * std::cos(wz / 55));
    }
  return t;
}

TEST(Lighting, EveryHourScenesNameLightsTheSkyAndTheSunStandsWhereItsBearingSays) {
  for (const char* name :
       {"dawn", "morning", "midday", "afternoon", "dusk", "evening", "overcast", "storm", "dust"}) {
    const Hour* hour = hour_named(name);
    ASSERT_NE(hour, nullptr) << name;
    Environment env = environment_of(*hour, 90, 0.2f, 1, 1);
    Vec3 to_sun = -env.sun_direction;
    EXPECT_NEAR(std::asin(to_sun.y) / kDeg2Rad, hour->sun_elevation, 0.01f) << name;
    EXPECT_GT(to_sun.x, 0) << name << ": a bearing of 90 puts the sun toward +X";
    EXPECT_NEAR(to_sun.z, 0, 1e-5f) << name;
    EXPECT_GE(env.clouds, hour->clouds_at_least) << name;
    EXPECT_LT(env.fog_start, env.fog_end) << name;
  }
  EXPECT_EQ(hour_named("noon"), nullptr);
  // Haze brings the fog nearer; an overcast hour stays covered whatever the scene asks.
  const Hour& midday = *hour_named("midday");
  EXPECT_LT(environment_of(midday, 0, 0, 2, 1).fog_end, environment_of(midday, 0, 0, 1, 1).fog_end);
  EXPECT_GE(environment_of(*hour_named("overcast"), 0, 0, 1, 1).clouds, 0.85f);
}

TEST(Planting, ASeedGivesItsOwnLayoutAndNothingStandsInThePlayArea) {
  const Terrain t = rolling_terrain();
  Scenery s;
  s.planted = true;
  s.play_radius = 70;
  std::set<std::string> kinds;
  std::vector<std::vector<Model>> layouts;
  for (std::uint32_t seed : {1u, 2u}) {
    s.seed = seed;
    std::vector<Model> plants = plant_savanna(t, s, Quality::High);
    ASSERT_GT(plants.size(), 100u) << "seed " << seed;
    for (const Model& m : plants) {
      kinds.insert(m.name);
      // Plants are drawn, never collided with: none inside the play area.
      EXPECT_GT(std::hypot(m.position.x, m.position.z), s.play_radius + 2) << m.name;
      EXPECT_NEAR(m.position.y, t.height_at(m.position.x, m.position.z), 0.1f) << m.name;
    }
    EXPECT_EQ(plants.size(), plant_savanna(t, s, Quality::High).size()) << "the same every time";
    EXPECT_LT(plant_savanna(t, s, Quality::Low).size(), plants.size());
    layouts.push_back(plants);
  }
  EXPECT_NE(layouts[0][0].position.x, layouts[1][0].position.x);
  for (const char* kind :
       {"tree", "fever_tree", "thorn_bush", "bush", "dead_tree", "termite_mound", "rock"})
    EXPECT_TRUE(kinds.count(kind)) << kind;
  s.density = 0;
  EXPECT_TRUE(plant_savanna(t, s, Quality::High).empty());
}

TEST(Planting, GrassThinsAndShrinksWithDistanceAndStaysPutAsTheEyeMoves) {
  const Terrain t = rolling_terrain();
  Scenery s;
  s.planted = true;
  std::vector<Tuft> tufts;
  grass_around(t, s, Quality::High, {0, 1.6f, 0}, tufts);
  int near = 0, far = 0;
  float near_scale = 0, far_scale = 0;
  for (const Tuft& tuft : tufts) {
    float d = std::hypot(tuft.position.x, tuft.position.z);
    // Rings of equal area: the inner one holds more tufts, and bigger ones.
    if (d < 17) ++near, near_scale += tuft.scale;
    if (d > 24) ++far, far_scale += tuft.scale;
  }
  ASSERT_GT(far, 0);
  EXPECT_GT(near, 2 * far);
  EXPECT_GT(near_scale / near, far_scale / far);
  std::vector<Tuft> moved;
  grass_around(t, s, Quality::High, {0.5f, 1.6f, 0.3f}, moved);
  int kept = 0;
  for (const Tuft& a : tufts)
    for (const Tuft& b : moved)
      if (a.position.x == b.position.x && a.position.z == b.position.z) ++kept;
  EXPECT_GT(kept, int(tufts.size()) * 9 / 10);
  std::vector<Tuft> low;
  grass_around(t, s, Quality::Low, {0, 1.6f, 0}, low);
  EXPECT_LT(low.size(), tufts.size() / 2);
}

TEST(Shadows, ABodyFlattensAlongTheSunOntoTheGroundFromItsSunlitFacesOnly) {
  MeshBuilder shape, box;  // as the world pass gathers bodies: with their faces' normals
  shape.box(Affine::translate({0, 1, 0}), {1, 2, 1}, {1, 1, 1, 1});
  box.append(shape.vertices, Affine{}, {1, 1, 1, 1});
  const Vec3 sun = normalized(Vec3{1, -1, 0});  // 45 degrees, travelling toward +X
  std::vector<Vertex> shadow;
  project_shadow(box.vertices, 0, box.vertices.size(), sun, 0.03f, {0, 0, 0, 0.5f}, shadow);
  // A box has three faces toward such a sun (top, -X side; the sides along Z face across).
  EXPECT_EQ(shadow.size(), 2 * 3 * 2u);
  float reach = -1e9f;
  for (const Vertex& v : shadow) {
    EXPECT_FLOAT_EQ(v.position.y, 0.03f);
    reach = std::max(reach, v.position.x);
  }
  EXPECT_NEAR(reach, 0.5f + 1.97f, 1e-4f);  // the top's far edge, thrown its height along X
  // A sun near the horizon throws no shadow longer than about three times the height.
  shadow.clear();
  project_shadow(box.vertices, 0, box.vertices.size(), normalized(Vec3{1, -0.02f, 0}), 0,
                 {0, 0, 0, 0.5f}, shadow);
  for (const Vertex& v : shadow) EXPECT_LT(v.position.x, 0.5f + 2 * 3.3f);
}

TEST(GroundTexture, TheMapAndTheDetailTintAroundNeutralAndTheMapFollowsTheSeed) {
  const Terrain t = rolling_terrain();
  auto mean = [](const std::vector<std::uint8_t>& rgba) {
    double sum = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) sum += rgba[i + 1];
    return sum / (rgba.size() / 4);
  };
  const auto map = ground_map(t, 1, 64);
  ASSERT_EQ(map.size(), 64u * 64 * 4);
  EXPECT_NEAR(mean(map), 128, 20);
  EXPECT_EQ(map, ground_map(t, 1, 64));
  EXPECT_NE(map, ground_map(t, 2, 64));
  const auto detail = ground_detail(64);
  EXPECT_NEAR(mean(detail), 128, 12);
  // It tiles: across the seam neighbours differ no more than they do anywhere else.
  auto at = [&](int x, int y) { return int(detail[(y * 64 + x) * 4]); };
  int seam = 0, inside = 0;
  for (int y = 0; y < 64; ++y) {
    seam = std::max(seam, std::abs(at(0, y) - at(63, y)));
    for (int x = 0; x + 1 < 64; ++x) inside = std::max(inside, std::abs(at(x, y) - at(x + 1, y)));
  }
  EXPECT_LE(seam, inside);
}

}  // namespace
}  // namespace veldt::render
