/*
 * Lets a test write a scene as JSON into a temporary folder, start a runtime on it, then move
 * frames, click buttons and look up objects by path. Each `enter` builds a new runtime, so
 * references taken from an earlier scene must not be kept.
 */
#pragma once
// A runtime over the shipped content plus a scratch folder of scenes written by each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/runtime.h"
#include "engine/anim/animator_rig.h"
#include "engine/ui/ui_button.h"
#include "tests/support/shipped_mission.h"
#include "tests/support/temp_folder.h"

namespace veldt::testing {

class OpeningFixture : public ::testing::Test {
 protected:
  OpeningFixture() { std::filesystem::create_directories(root_.path() / "scenes"); }

  // Writes the scene (before the runtime reads the catalogue) and enters it.
  void enter(const std::string& name, const std::string& json, float time_scale = 1) {
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(root_.path() / "scenes" / (name + ".json")) << json;
    runtime_ = std::make_unique<Runtime>(game::shipped_options({root_.path()}));
    world().time().time_scale = time_scale;
    runtime_->start(name);
    ASSERT_EQ(world().active_scene(), name) << world().last_load_error();
  }

  World& world() { return runtime_->world(); }
  SceneObject& object(const std::string& path) {
    SceneObject* o = world().find_path(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool shown(const std::string& path) { return object(path).active_self(); }
  Vec3 at(const std::string& path) { return object(path).position(); }
  AnimatorRig& rig(const std::string& path) { return *object(path).get_component<AnimatorRig>(); }
  // Counts frames at 60 a second, rounded to the nearest, so slowed game time advances less than
  // `s`.
  void seconds(double s) { runtime_->run_frames(int(s * 60 + 0.5)); }
  void click(const std::string& path) {
    auto* b = object(path).get_component<UiButton>();
    ASSERT_NE(b, nullptr) << path;
    b->click();
  }

  // Declared before the runtime, so it is destroyed after it.
  test_support::TempFolder root_{"veldt-openings"};
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace veldt::testing
