// Every shipped mission, left to play itself out without a shot: wherever its animals walk,
// run or lie dead they stand on the ground the player sees. The ground collider is a plane and
// the rendered relief rises beyond the terrain's flat radius, so a route must stay on the flat
// (or the scene widens the flat); an attack that leaps at the player is the one exception.

#include <gtest/gtest.h>

#include <cmath>

#include "app/runtime.h"
#include "engine/anim/animator_rig.h"
#include "engine/scene/scene_library.h"
#include "engine/view/terrain.h"
#include "engine/view/visual.h"
#include "game/state/missions.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

TEST(AnimalsOnTheGround, EveryMissionsAnimalsStandOnTheRenderedGroundWhereverTheyGo) {
  Runtime shipped(shipped_options());  // the content folders the records come from
  ASSERT_GT(missions().size(), 0) << missions().error();
  for (const auto& mission : missions().all()) {
    const std::string& scene = mission.scene;
    SCOPED_TRACE(scene);
    Runtime runtime(shipped_options());
    World& world = runtime.world();
    runtime.start(scene);
    ASSERT_EQ(world.active_scene(), scene) << world.last_load_error();
    Terrain* ground = world.find_component<Terrain>();
    ASSERT_NE(ground, nullptr);
    Vec3 origin = ground->object().position();
    int checked = 0;
    for (int frame = 0; frame < 25 * 60; frame += 15) {
      runtime.run_frames(15);
      for (SceneObject* o : world.all_objects()) {
        auto* rig = o->get_component<AnimatorRig>();
        auto* look = o->get_component<Visual>();
        if (!rig || !look || !look->drawn() || rig->get_bool("attack")) continue;
        Vec3 p = o->position();
        float floor = origin.y + ground->height_at(p.x - origin.x, p.z - origin.z);
        EXPECT_NEAR(p.y, floor, 0.05f)
            << o->name << " at " << p.x << ", " << p.z << " after " << frame / 60.0 << " s";
        ++checked;
      }
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(checked, 0);
  }
}

}  // namespace
}  // namespace veldt::game
