#pragma once
// A shipped mission scene on the runtime, and the verbs its tests tell their story with.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/runtime.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_button.h"

namespace veldt::game {

// The shipped content (plus any `extra` folders of a test's own scenes) with no host, no boot
// scene and preferences kept in memory.
inline RuntimeOptions shipped_options(std::vector<std::filesystem::path> extra = {}) {
  RuntimeOptions o;
  o.in_memory_prefs = true;
  o.host = "none";
  o.boot = false;
  o.extra_content = std::move(extra);
  return o;
}

class ShippedMission {
 public:
  Runtime runtime{shipped_options()};
  World& world = runtime.world();

  void enter(const std::string& scene) {
    runtime.start(scene);
    ASSERT_EQ(world.active_scene(), scene) << world.last_load_error();
  }
  SceneObject& object(const std::string& path) {
    SceneObject* o = world.find_path(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool shown(const std::string& path) { return object(path).active_self(); }
  void click(const std::string& path) {
    auto* b = object(path).get_component<UiButton>();
    ASSERT_NE(b, nullptr) << path;
    b->click();
  }
  void seconds(double s) { runtime.run_frames(int(s * 60 + 0.5)); }
  int marker() { return runtime.prefs().get_int("Selection"); }
};

}  // namespace veldt::game
