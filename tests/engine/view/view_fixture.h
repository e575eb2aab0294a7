/*
 * Gives each view test a world of its own, with the anim and view component types registered, and
 * steps it in ticks of 1/64 s.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/anim/register.h"
#include "engine/core/world.h"
#include "engine/view/register.h"

namespace veldt::testing {

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() {
    // The registry is global and outlives each fixture, so the static fills it once per process.
    static bool once = [] {
      register_anim_types(Registry::global());
      register_view_types(Registry::global());
      return true;
    }();
    (void)once;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.tick(1.0 / 64);
  }
  World world;
};

}  // namespace veldt::testing
