#pragma once
// The game booted on the simulated host (tests/game/bridge/bridge_fixture.h), with empty
// stand-in scenes under the mission names, so a test sees which mission a handler loads
// without building the mission.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "tests/game/bridge/bridge_fixture.h"
#include "tests/support/temp_folder.h"

namespace veldt::testing {

class GameFixture : public ::testing::Test, public BridgeFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(stubs_ / "scenes");
    for (const char* name : {"LionMission1", "level2gameplay", "level3gameplay", "level4gameplay",
                             "level5gameplay", "level6gameplay", "level7gameplay", "level8gameplay",
                             "level9gameplay", "level10gameplay", "level11gameplay",
                             "level12gameplay"})
      std::ofstream(stubs_ / "scenes" / (std::string(name) + ".json")) << R"({"objects": []})";
  }
  void TearDown() override {
    runtime.reset();
  }

  // Boots, sets `keys` to the values given, then enters `scene` (shipped content, the stand-in
  // missions, then `extra` with the test's own scenes).
  void enter(const std::string& scene, BridgeOptions options = {},
             std::initializer_list<std::pair<std::string, int>> keys = {}) {
    options.extra_content.insert(options.extra_content.begin(), stubs_);
    boot(options);
    for (const auto& [key, value] : keys) prefs().set_int(key, value);
    world().load_scene(scene);
    frames(1);
    ASSERT_EQ(world().active_scene(), scene) << world().last_load_error();
  }

  // A scene of the test's own, in place of a shipped one of that name; before enter().
  void stub_scene(const std::string& name, const std::string& json) {
    std::ofstream(stubs_ / "scenes" / (name + ".json")) << json;
  }

  PrefsStore& prefs() { return runtime->prefs(); }
  SceneObject* find(const std::string& path) {
    SceneObject* o = world().find_path(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  T* component(const std::string& path) {
    SceneObject* o = find(path);
    return o ? o->get_component<T>() : nullptr;
  }
  // The host plays the pending video to the end; the reward arrives with the next frame.
  void watch_video() {
    ASSERT_TRUE(host()->video_pending());
    ASSERT_TRUE(host()->pay());
    frames(1);
  }

 private:
  test_support::TempFolder stubs_folder_{"veldt-frontend"};
  const std::filesystem::path& stubs_ = stubs_folder_.path();
};

}  // namespace veldt::testing
