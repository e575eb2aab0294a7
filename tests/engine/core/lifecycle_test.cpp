/*
 * Runs small scenes through a World and checks what happens to objects and components when they
 * are switched off, copied or removed. Most tests register the Probe component first, build
 * objects by hand and then read either the objects' state or the journal that probes write to. The
 * journal is shared by the whole process, while each test has its own worlds. Time moves on only
 * where a test calls tick, so the removal test decides exactly how much game time has passed.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/probe.h"

namespace veldt::testing {
namespace {

TEST(Lifecycle, ActivationFollowsTheHierarchy) {
  register_probe();
  World world;
  SceneObject* parent = world.create_object("parent");
  SceneObject* child = world.create_object("child", parent);
  auto* p = child->add_component<Probe>();
  // The journal is compared whole below, so entries left by the setup or by earlier tests have to
  // go first.
  journal().clear();
  parent->set_active(false);
  EXPECT_FALSE(child->active_in_hierarchy());
  EXPECT_TRUE(child->active_self());
  EXPECT_FALSE(p->is_active_and_enabled());
  parent->set_active(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"p:disable", "p:enable"}));
}

// Scratch worlds (the scene check builds every scene into one) leave the real world current.
TEST(Lifecycle, TheCurrentWorldIsTheLatestOneStillAlive) {
  World game;
  { World scratch; }
  EXPECT_EQ(World::current(), &game);
  auto first = std::make_unique<World>();
  auto second = std::make_unique<World>();
  // Destroying the older world must not change the current one; once the newer one goes too, the
  // choice falls back past both to game.
  first.reset();  // out of order
  EXPECT_EQ(World::current(), second.get());
  second.reset();
  EXPECT_EQ(World::current(), &game);
}

TEST(Lifecycle, TemplateCopiesRemapInternalReferences) {
  register_probe();
  World world;
  SceneObject* outside = world.create_object("outside");
  SceneObject* tmpl = world.create_object("bullet");
  SceneObject* tip = world.create_object("tip", tmpl);
  auto* root_probe = tmpl->add_component<Probe>();
  auto* tip_probe = tip->add_component<Probe>();
  // Two references point into the template's tree and one out of it. The copy must turn the first
  // two to its own child and that child's probe, and keep the third on the same outside object.
  root_probe->other = tip;
  root_probe->peer = tip_probe;
  tip_probe->other = outside;
  tip_probe->label = "tip";
  tmpl->set_active(false);

  SceneObject* copy = world.instantiate(*tmpl, {1, 2, 3}, Quat::identity());
  auto* copy_root = copy->get_component<Probe>();
  SceneObject* copy_tip = copy->find_child("tip");
  ASSERT_NE(copy_tip, nullptr);
  EXPECT_EQ(copy_root->other, copy_tip);
  EXPECT_EQ(copy_root->peer, copy_tip->get_component<Probe>());
  EXPECT_EQ(copy_tip->get_component<Probe>()->other, outside);
  EXPECT_EQ(copy_tip->get_component<Probe>()->label, "tip");
  EXPECT_FALSE(copy->active_self());
  EXPECT_EQ(copy->position(), (Vec3{1, 2, 3}));
}

TEST(Lifecycle, ScheduledRemovalAfterGameSeconds) {
  register_probe();
  World world;
  SceneObject* o = world.create_object("shell");
  world.destroy(o, 1.0f);
  // 59 ticks make about 0.983 s, just short of the 1 s delay. The two ticks after the check pass
  // it with a frame to spare, so rounding in the summed clock cannot decide the result.
  for (int i = 0; i < 59; ++i) world.tick(1.0 / 60);
  EXPECT_FALSE(o->destroyed());
  world.tick(1.0 / 60);
  world.tick(1.0 / 60);
  EXPECT_TRUE(o->destroyed());
  EXPECT_EQ(world.find_path("shell"), nullptr);
}

}  // namespace
}  // namespace veldt::testing
