// The shipped missions' places: each names an hour the renderer knows, its opening shows the same
// place, and no two missions share a layout (seed), so no two look alike.
#include <gtest/gtest.h>

#include <set>

#include "app/runtime.h"
#include "engine/core/world.h"
#include "engine/scene/scene_library.h"
#include "engine/view/scenery.h"
#include "game/state/keys.h"
#include "render/lighting.h"

namespace veldt {
namespace {

// What a scene's Scenery says of its place, as plain values. The defaulted comparison covers every
// field and compares the floats exactly, so an opening must hold the same numbers as its mission,
// not close ones.
struct Place {
  std::string time;
  float sun_bearing, clouds, haze;
  int seed;
  bool operator==(const Place&) const = default;
};

// Returns copied values, which stay good when the next start changes the world. A scene without
// Scenery records a failure and gives an empty Place, so the loop can go on.
Place place_of(Runtime& rt, const std::string& scene) {
  rt.start(scene);
  EXPECT_EQ(rt.world().active_scene(), scene) << rt.world().last_load_error();
  const Scenery* s = rt.world().find_component<Scenery>();
  EXPECT_NE(s, nullptr) << scene << " names no place";
  if (!s) return {};
  return {s->time, s->sun_bearing, s->clouds, s->haze, s->seed};
}

TEST(Places, EveryMissionHasAPlaceOfItsOwnThatItsOpeningShares) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.boot = false;
  Runtime rt(options);
  std::set<int> seeds;
  for (int mission = 1; mission <= 12; ++mission) {
    const std::string scene =
        mission == 1 ? game::scenes::kMission1 : game::scenes::level_gameplay(mission);
    const Place place = place_of(rt, scene);
    EXPECT_NE(render::hour_named(place.time), nullptr) << scene << ": \"" << place.time << "\"";
    // insert gives false in second when the seed is already there, so a clash is reported at the
    // later of the two missions.
    EXPECT_TRUE(seeds.insert(place.seed).second) << scene << " shares seed " << place.seed;
    const std::string opening = rt.scenes().opening(scene);
    // Stops the test here, since an empty name could not be started below.
    ASSERT_FALSE(opening.empty()) << scene;
    EXPECT_EQ(place_of(rt, opening), place) << opening << " shows another place than " << scene;
  }
  const Place menu = place_of(rt, game::scenes::kMenu);
  EXPECT_NE(render::hour_named(menu.time), nullptr);
  EXPECT_FALSE(seeds.count(menu.seed)) << "the menu shares a mission's place";
}

}  // namespace
}  // namespace veldt
