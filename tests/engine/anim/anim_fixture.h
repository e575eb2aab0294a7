#pragma once
// A world with the animation types registered and the test controllers under
// tests/engine/anim/data/res/Test/ on the resource path.

#include <gtest/gtest.h>

#include "engine/anim/register.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"

namespace veldt::testing {

class AnimTest : public ::testing::Test {
 protected:
  AnimTest() {
    static bool once = [] {
      register_anim_types(Registry::global());
      resources().add_root(VELDT_SOURCE_DIR "/tests/engine/anim/data");
      return true;
    }();
    (void)once;
  }
  void run(int frames, double dt = 1.0 / 64) {
    for (int i = 0; i < frames; ++i) world.tick(dt);
  }

  World world;
};

}  // namespace veldt::testing
