/*
 * Checks that a Visual reads its pose from a ClipPlayer higher up, and that an Effect ages in
 * scaled time and starts over when shown again. The fixture's ticks are 1/64 s, so run(16) is
 * exactly 0.25 s.
 */
#include "engine/view/visual.h"

#include "engine/anim/clip_player.h"
#include "engine/view/effect.h"
#include "tests/engine/view/view_fixture.h"

namespace veldt::testing {
namespace {

TEST_F(ViewTest, VisualTakesItsPoseFromTheClipPlayerAbove) {
  SceneObject* rifle = world.create_object("rifle");
  auto* clips = rifle->add_component<ClipPlayer>();
  clips->add_clip("Bolt", 1);
  // The player sits on the parent and the Visual on this child, so pose() has to look up the
  // hierarchy.
  SceneObject* model = world.create_object("model", rifle);
  auto* visual = model->add_component<Visual>();
  visual->model = "rifle";
  EXPECT_EQ(visual->pose().state, "idle");  // nothing playing
  clips->play("Bolt");
  run(16);
  VisualPose p = visual->pose();
  EXPECT_EQ(p.state, "Bolt");
  EXPECT_FLOAT_EQ(p.clip_time, 0.25f);
  EXPECT_TRUE(visual->drawn());
  visual->visible = false;
  EXPECT_FALSE(visual->drawn());
}

TEST_F(ViewTest, EffectAgesInGameTimeFromBeingShown) {
  SceneObject* o = world.create_object("blood");
  auto* e = o->add_component<Effect>();
  e->lifetime = 0.5f;
  run(16);
  EXPECT_FLOAT_EQ(e->age(), 0.25f);
  world.time().time_scale = 0;
  run(16);
  EXPECT_FLOAT_EQ(e->age(), 0.25f);
  world.time().time_scale = 1;
  run(16);
  // 0.25 s before the freeze and 0.25 s after it reach the lifetime of 0.5 s; the 16 frozen ticks
  // add nothing. Reaching the limit exactly already ends the effect.
  EXPECT_FALSE(e->showing());
  o->set_active(false);
  o->set_active(true);  // shown again: starts over
  EXPECT_TRUE(e->showing());
}

}  // namespace
}  // namespace veldt::testing
