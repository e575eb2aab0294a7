#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/state/game_data_manager.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

// Where each mission's panel buttons take the player, hand-over scenes and openings passed.
struct Row {
  int mission;
  const char* scene;
  const char* next;      // the success panel's next
  const char* next_key;  // the lock key it writes, or null
};
const Row kChain[] = {
    {1, "LionMission1", "level2gameplay", "Selection0"},
    {2, "level2gameplay", "level3gameplay", "Selection1"},
    {3, "level3gameplay", "level4gameplay", "Selection2"},
    {4, "level4gameplay", "level5gameplay", "Selection3"},
    {5, "level5gameplay", "level6gameplay", "Selection4"},
    {6, "level6gameplay", "level7gameplay", "Selection5"},
    {7, "level7gameplay", "level8gameplay", "Selection6"},
    {8, "level8gameplay", "level9gameplay", "Selection7"},
    {9, "level9gameplay", "level10gameplay", "Selection8"},
    {10, "level10gameplay", "level11gameplay", "Selection9"},
    {11, "level11gameplay", "level12gameplay", "Selection10"},
    {12, "level12gameplay", "Menu", nullptr},  // the end of the chain
};

const std::set<std::string> kDestinations = {
    "Menu",           "LionMission1",   "level2gameplay",  "level3gameplay",
    "level4gameplay", "level5gameplay", "level6gameplay",  "level7gameplay",
    "level8gameplay", "level9gameplay", "level10gameplay", "level11gameplay",
    "level12gameplay"};

struct Press {
  std::string scene;  // where the player ends up
  int key;            // the row's lock key afterwards
};

// Starts the mission's scene, shows the button's panel as the mission would, presses it and
// follows the loads until a mission or the menu stands, skipping any opening on the way.
Press press(const Row& row, const std::string& button) {
  Runtime runtime{shipped_options()};
  World& world = runtime.world();
  runtime.start(row.scene);
  std::string panel = button.substr(0, button.find("/Box/"));
  world.find_path(panel)->set_active(true);
  EXPECT_TRUE(world.find_path(button)->get_component<UiButton>()->click()) << row.scene << " " << button;
  for (int frame = 0; frame < 600; ++frame) {
    runtime.run_frames(1);
    if (SceneObject* skip = world.find_path("OpeningUI/Skip"); skip && skip->active_in_hierarchy())
      skip->get_component<UiButton>()->click();
    if (!world.load_pending() && kDestinations.count(world.active_scene()) &&
        world.find_path("Alias") == nullptr)
      break;
  }
  return {world.active_scene(), row.next_key ? runtime.prefs().get_int(row.next_key) : 0};
}

TEST(MissionChain, EveryNextRestartAndMainGoesWhereThePlayerExpects) {
  Runtime probe{shipped_options()};
  auto shipped = [&](const char* scene) { return probe.scenes().has(scene); };
  std::vector<int> not_shipped;
  for (const Row& row : kChain) {
    if (!shipped(row.scene)) {
      not_shipped.push_back(row.mission);
      continue;
    }
    SCOPED_TRACE("mission " + std::to_string(row.mission));
    if (shipped(row.next)) {
      Press next = press(row, "UI/SuccessPanel/Box/Next");
      EXPECT_EQ(next.scene, row.next);
      if (row.next_key) EXPECT_EQ(next.key, 1) << row.next_key;
    }
    for (const char* restart :
         {"UI/SuccessPanel/Box/Restart", "UI/FailPanel/Box/Restart", "UI/PausePanel/Box/Restart"})
      EXPECT_EQ(press(row, restart).scene, row.scene) << restart;
    for (const char* main :
         {"UI/SuccessPanel/Box/Menu", "UI/FailPanel/Box/Menu", "UI/PausePanel/Box/Menu"})
      EXPECT_EQ(press(row, main).scene, "Menu") << main;
  }
  if (!not_shipped.empty()) {
    std::string list;
    for (int m : not_shipped) list += " " + std::to_string(m);
    GTEST_SKIP() << "missions without a scene yet:" << list;
  }
}

// Whether a script of the world holds `label`, as an object or as its text.
bool held_by_a_script(World& world, SceneObject& label) {
  const Component* text = label.get_component<UiText>();
  for (SceneObject* o : world.all_objects())
    for (const auto& c : o->components())
      for (const FieldInfo& f : c->type_info().fields) {
        if (f.kind == FieldKind::Object && !f.is_list &&
            *static_cast<SceneObject**>(f.address(c.get())) == &label)
          return true;
        if (f.ref)
          for (size_t i = 0; i < f.ref->size(c.get()); ++i)
            if (f.ref->get(c.get(), i) == text) return true;
      }
  return false;
}

// A count nobody writes would show its "0" on every success.
TEST(MissionChain, TheSuccessPanelShowsAKillCountOnlyWhereTheDirectorWritesItInsideTheBox) {
  for (const Row& row : kChain) {
    Runtime runtime{shipped_options()};
    World& world = runtime.world();
    SCOPED_TRACE("mission " + std::to_string(row.mission));
    runtime.start(row.scene);
    ASSERT_EQ(world.active_scene(), row.scene) << world.last_load_error();
    SceneObject* kills = world.find_path("UI/SuccessPanel/Kills");
    ASSERT_NE(kills, nullptr);
    EXPECT_EQ(kills->active_self(), held_by_a_script(world, *kills));
    Rect box = world.find_path("UI/SuccessPanel/Box")->get_component<UiRect>()->screen_rect(1280, 720);
    Rect count = kills->get_component<UiRect>()->screen_rect(1280, 720);
    EXPECT_TRUE(box.contains({count.x, count.y}) && box.contains({count.x + count.w, count.y + count.h}))
        << count.x << ", " << count.y << " " << count.w << " x " << count.h;
  }
}

// The rewarded retry buys 30 s on the countdown: offered only where there is one, and a bonus
// paid for a mission without one is not kept for a later mission that has one.
TEST(MissionChain, ARewardedRetryIsOfferedOnlyWithACountdownAndABonusNeverLeaksOnward) {
  for (const Row& row : kChain) {
    Runtime runtime{shipped_options()};
    World& world = runtime.world();
    SCOPED_TRACE("mission " + std::to_string(row.mission));
    GameDataManager::Instance()->istrue = true;  // paid on the panel that led here
    runtime.start(row.scene);
    ASSERT_EQ(world.active_scene(), row.scene) << world.last_load_error();
    runtime.run_frames(1);
    bool countdown = world.find_path("UI/Countdown")->active_self();
    EXPECT_EQ(countdown, row.mission <= 5);
    world.find_path("UI/FailPanel")->set_active(true);
    EXPECT_EQ(world.find_path("UI/FailPanel/Box/RetryVideo")->active_in_hierarchy(), countdown);
    // Taken by the countdown where there is one, dropped where there is none.
    EXPECT_FALSE(GameDataManager::Instance()->istrue);
    if (countdown) EXPECT_GT(GameDataManager::Instance()->time, 59);
  }
}

}  // namespace
}  // namespace veldt::game
