// The shipped openings: a mission that names its opening is entered through it, and the
// opening hands over to the mission on its labelled Skip button and by itself.

#include <string>
#include <vector>

#include "engine/scene/scene_library.h"
#include "engine/ui/ui_text.h"
#include "game/state/missions.h"
#include "tests/game/missions/openings/opening_fixture.h"

namespace veldt::testing {
namespace {

struct Opening {
  std::string scene;
  std::string mission;
};

// Every mission of the records that names an opening, with it.
std::vector<Opening> openings(Runtime& runtime) {
  std::vector<Opening> out;
  for (const auto& m : game::missions().all())
    if (std::string first = runtime.scenes().opening(m.scene); !first.empty())
      out.push_back({first, m.scene});
  return out;
}

class ShippedOpenings : public ::testing::Test {
 protected:
  Runtime runtime{game::shipped_options()};
  World& world = runtime.world();

  // The mission is in; while its scene is not shipped, the opening falls back to the menu or
  // (the sequence's own hand-over) its load fails naming the mission.
  bool handed_over(const Opening& o) {
    if (runtime.scenes().has(o.mission)) return world.active_scene() == o.mission;
    return world.active_scene() == "Menu" ||
           world.last_load_error() == "scene \"" + o.mission + "\" is not in the catalogue";
  }
  UiButton* skip() {
    SceneObject* b = world.find_path("OpeningUI/Skip");
    return b && b->active_in_hierarchy() ? b->get_component<UiButton>() : nullptr;
  }
};

TEST_F(ShippedOpenings, EachHandsOverToItsMissionOnItsSkipButtonAndByItself) {
  const std::vector<Opening> all = openings(runtime);
  ASSERT_FALSE(all.empty()) << game::missions().error();
  for (const Opening& o : all) {
    SCOPED_TRACE(o.scene);
    runtime.start(o.scene);
    ASSERT_EQ(world.active_scene(), o.scene) << world.last_load_error();
    runtime.run_frames(30);
    ASSERT_NE(skip(), nullptr);
    EXPECT_EQ(world.find_path("OpeningUI/Skip/Label")->get_component<UiText>()->text, "跳过");
    skip()->click();
    runtime.run_frames(1);
    EXPECT_TRUE(handed_over(o)) << world.active_scene();

    runtime.start(o.scene);
    for (int frame = 0; frame < 60 * 20 && world.active_scene() == o.scene; ++frame)
      runtime.run_frames(1);
    EXPECT_TRUE(handed_over(o)) << world.active_scene();
  }
}

TEST_F(ShippedOpenings, EveryShippedMissionIsEnteredThroughItsOpening) {
  int shipped = 0;
  for (const Opening& o : openings(runtime)) {
    SCOPED_TRACE(o.mission);
    ++shipped;
    runtime.start("Menu");
    world.load_scene(o.mission);  // as the menu, a next or a restart loads it
    runtime.run_frames(1);
    EXPECT_EQ(world.active_scene(), o.scene);
  }
  EXPECT_GE(shipped, 1);
}

}  // namespace
}  // namespace veldt::testing
