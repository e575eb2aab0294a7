/*
 * Holds the shipped language table against its format rules and against the labels of the shipped
 * scenes. Both tests start a runtime with no host and in-memory preferences, then get the manager
 * that holds the parsed table. One inspects the raw text and the log, the other builds each scene
 * and looks up its label keys in both dictionaries.
 */
#include <gtest/gtest.h>

#include "app/runtime.h"
#include "engine/core/world.h"
#include "engine/res/log.h"
#include "engine/res/resources.h"
#include "engine/scene/scene_library.h"
#include "game/i18n/localization_manager.h"
#include "game/i18n/localization_text.h"

namespace veldt::testing {
namespace {

using game::LocalizationManager;

// The shipped "My/lang": three fields on every line, unique keys, no carriage returns, and no
// line feed after the last entry.
TEST(ShippedTable, IsWellFormed) {
  Runtime runtime({.in_memory_prefs = true, .host = "none"});
  auto text = resources().load_text("My/lang");
  ASSERT_TRUE(text);
  EXPECT_NE(text->back(), '\n');
  EXPECT_EQ(text->find('\r'), std::string::npos);

  // Taken before the manager is requested, since skipped lines are logged while it is being made.
  // Other log lines are allowed.
  size_t mark = platform_log().size();
  LocalizationManager* m = LocalizationManager::GetInstance();
  for (const auto& line : platform_log().since(mark))
    EXPECT_FALSE(line.starts_with("My/lang:")) << line;
  EXPECT_EQ(m->dic1.size(), m->dic2.size());
}

TEST(ShippedTable, HasBothTextsForEveryLabelOfTheShippedScenes) {
  Runtime runtime({.in_memory_prefs = true, .host = "none"});
  LocalizationManager* m = LocalizationManager::GetInstance();
  int labels = 0;
  for (const std::string& scene : runtime.scenes().names()) {
    World scratch;  // built, never woken
    ASSERT_EQ(runtime.scenes().build(scene, scratch), "");
    for (SceneObject* o : scratch.all_objects()) {
      auto* label = o->get_component<game::LocalizationText>();
      if (!label) continue;
      ++labels;
      EXPECT_TRUE(m->dic1.contains(label->key) && m->dic2.contains(label->key))
          << scene << ": " << o->path() << ": no texts for \"" << label->key << "\"";
    }
  }
  // Without this, scenes yielding no labels would pass unchecked.
  EXPECT_GT(labels, 0);
}

}  // namespace
}  // namespace veldt::testing
