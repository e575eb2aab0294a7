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
#include "game/state/keys.h"
#include "game/state/missions.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

// Where each mission's panel buttons take the player, hand-over scenes and openings passed:
// the next of a mission leads to the following mission of the records (or, where its record
// says so, the menu), unlocking the lock its record names.
struct Row {
  int mission;
  std::string scene;
  std::string next;
  std::string next_key;  // the lock key it writes, or empty
};

std::vector<Row> chain() {
  const auto& records = missions().all();
  std::vector<Row> rows;
  for (size_t i = 0; i < records.size(); ++i) {
    const MissionRecord& m = records[i];
    Row row{m.number, m.scene, "Menu", ""};
    if (m.next.scene != "Menu" && i + 1 < records.size()) row.next = records[i + 1].scene;
    if (m.next.unlock) row.next_key = keys::Selection(*m.next.unlock);
    rows.push_back(row);
  }
  return rows;
}

std::set<std::string> destinations() {
  std::set<std::string> scenes = {"Menu"};
  for (const auto& m : missions().all()) scenes.insert(m.scene);
  return scenes;
}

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
  const std::set<std::string> stops = destinations();
  std::string panel = button.substr(0, button.find("/Box/"));
  world.find_path(panel)->set_active(true);
  EXPECT_TRUE(world.find_path(button)->get_component<UiButton>()->click())
      << row.scene << " " << button;
  for (int frame = 0; frame < 600; ++frame) {
    runtime.run_frames(1);
    if (SceneObject* skip = world.find_path("OpeningUI/Skip"); skip && skip->active_in_hierarchy())
      skip->get_component<UiButton>()->click();
    if (!world.load_pending() && stops.count(world.active_scene()) &&
        world.find_path("Alias") == nullptr)
      break;
  }
  return {world.active_scene(), row.next_key.empty() ? 0 : runtime.prefs().get_int(row.next_key)};
}

TEST(MissionChain, EveryNextRestartAndMainGoesWhereThePlayerExpects) {
  Runtime probe{shipped_options()};
  auto shipped = [&](const std::string& scene) { return probe.scenes().has(scene); };
  std::vector<int> not_shipped;
  const std::vector<Row> rows = chain();
  ASSERT_FALSE(rows.empty()) << missions().error();
  for (const Row& row : rows) {
    if (!shipped(row.scene)) {
      not_shipped.push_back(row.mission);
      continue;
    }
    SCOPED_TRACE("mission " + std::to_string(row.mission));
    if (shipped(row.next)) {
      Press next = press(row, "UI/SuccessPanel/Box/Next");
      EXPECT_EQ(next.scene, row.next);
      if (!row.next_key.empty()) EXPECT_EQ(next.key, 1) << row.next_key;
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
        // The field's address is that of the slot holding the pointer, hence the double pointer.
        // Lists have another layout and are left out.
        if (f.kind == FieldKind::Object && !f.is_list &&
            *static_cast<SceneObject**>(f.address(c.get())) == &label)
          return true;
        // A reference field can hold several entries, so each is compared by address with the
        // label's text component.
        if (f.ref)
          for (size_t i = 0; i < f.ref->size(c.get()); ++i)
            if (f.ref->get(c.get(), i) == text) return true;
      }
  return false;
}

// A count nobody writes would show its "0" on every success.
TEST(MissionChain, TheSuccessPanelShowsAKillCountOnlyWhereTheDirectorWritesItInsideTheBox) {
  for (const Row& row : chain()) {
    Runtime runtime{shipped_options()};
    World& world = runtime.world();
    SCOPED_TRACE("mission " + std::to_string(row.mission));
    runtime.start(row.scene);
    ASSERT_EQ(world.active_scene(), row.scene) << world.last_load_error();
    SceneObject* kills = world.find_path("UI/SuccessPanel/Kills");
    ASSERT_NE(kills, nullptr);
    EXPECT_EQ(kills->active_self(), held_by_a_script(world, *kills));
    ScreenRect box =
        world.find_path("UI/SuccessPanel/Box")->get_component<UiRect>()->screen_rect(1280, 720);
    ScreenRect count = kills->get_component<UiRect>()->screen_rect(1280, 720);
    EXPECT_TRUE(box.contains({count.x, count.y}) &&
                box.contains({count.x + count.w, count.y + count.h}))
        << count.x << ", " << count.y << " " << count.w << " x " << count.h;
  }
}

// The rewarded retry buys 30 s on the countdown: offered only where there is one, and a bonus
// paid for a mission without one is not kept for a later mission that has one.
TEST(MissionChain, ARewardedRetryIsOfferedOnlyWithACountdownAndABonusNeverLeaksOnward) {
  for (const Row& row : chain()) {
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
