// Bullet flight and the hit dispatch: which colliders a bullet strikes, in which order, and
// which reaction each gets.

#include <gtest/gtest.h>

#include "game/shooting/vz_sniper_manager.h"
#include "game/state/vz_environment.h"
#include "tests/game/shooting/range.h"

namespace veldt::game::testing {
namespace {

using Bullets = Range;

TEST_F(Bullets, StrikesEverythingOnOneLineNearestFirstUpToTheMaximum) {
  // Three lions inside the first 20-unit ray, put up far first.
  target("LionFar", {0, 0, 15}, "lion")->add_component<LionReactor>();
  target("LionNear", {0, 0, 6}, "lion")->add_component<LionReactor>();
  target("Rock", {0, 0, 10});
  target("LionNear", {0, 0, 6}, "lion");
  SceneObject* b = fire({}, Vec3::forward());
  frames(2);
  EXPECT_EQ(reactions(), (std::vector<std::string>{"LionNear Lioncontroller.Deadlion",
                                                   "LionFar Lioncontroller.Deadlion"}));
  EXPECT_EQ(struck({"LionNear", "Rock", "LionFar"}),
            (std::vector<std::string>{"LionNear", "LionNear", "Rock", "LionFar"}));
  // The second stand-in at 6 has no Lioncontroller: skipped with a line, not a crash.
  EXPECT_TRUE(platform_log().contains("hit LionNear: no Lioncontroller, Deadlion skipped"));
  auto* script = b->get_component<Vz_Bullet>();
  EXPECT_EQ(script->hitcount, 4);
  EXPECT_TRUE(script->destroyed);
}

TEST_F(Bullets, HitCountMaxCapsOneRay) {
  bullet_script().HitCountMax = 2;
  for (int z = 3; z <= 9; z += 2) target("Box" + std::to_string(z), {0, 0, float(z)});
  fire({}, Vec3::forward());
  frames(2);
  EXPECT_EQ(struck({"Box3", "Box5", "Box7", "Box9"}), (std::vector<std::string>{"Box3", "Box5"}));
}

TEST_F(Bullets, AColliderFoundByTwoRaysIsStruckOnce) {
  bullet_script().DestroyWhenHit = false;
  // "Near" lies on the first ray and again on the second flight ray.
  target("Near", {0, 0, 10});
  target("Far", {0, 0, 60});
  target("Farther", {0, 0, 100});
  ASSERT_EQ(Physics::raycast_all(world, {0, 0, 1}, Vec3::forward(), 15.8f).size(), 1u);
  SceneObject* b = fire({}, Vec3::forward());
  frames(30);
  EXPECT_EQ(struck({"Near", "Far", "Farther"}),
            (std::vector<std::string>{"Near", "Far", "Farther"}));
  EXPECT_EQ(b->get_component<Vz_Bullet>()->hitcount, 3);
}

TEST_F(Bullets, OnlyCollidersWithinSixtyDegreesAheadOfTheMuzzleAreStruck) {
  bullet_script().DestroyWhenHit = false;
  // Behind the shooter, where the first flight ray reaches back past the muzzle.
  target("Behind", {0, 0, -1.2f}, "Untagged", {2, 2, 0.6f});
  ASSERT_EQ(Physics::raycast_all(world, {0, 0, -2}, Vec3::forward(), 2).size(), 1u);
  SceneObject* b = fire({}, Vec3::forward());
  frames(1);
  // Turned onto a line that passes 56 degrees, then 63 degrees off the firing line.
  target("At56", {20, 0, 30});
  target("At63", {60, 0, 30});
  b->set_position({10, 0, 30});
  b->get_component<Rigidbody>()->set_velocity({790, 0, 0});
  frames(10);
  EXPECT_EQ(struck({"Behind", "At56", "At63"}), (std::vector<std::string>{"At56"}));
}

TEST_F(Bullets, PlayerIsIgnoredAndSceneSpendsTheBullet) {
  bullet_script().DestroyWhenHit = false;
  target("Shooter", {0, 0, 3}, "Player");
  target("Ground", {0, 0, 30}, "scene");
  target("Beyond", {0, 0, 60});
  SceneObject* b = fire({}, Vec3::forward());
  frames(30);
  EXPECT_EQ(struck({"Shooter", "Ground", "Beyond"}), (std::vector<std::string>{"Ground"}));
  EXPECT_TRUE(b->get_component<Vz_Bullet>()->destroyed);
}

TEST_F(Bullets, PigNamedLionGetsBothReactionsPigFirst) {
  SceneObject* pig = target("PIG_lion", {0, 0, 5}, "lion");
  pig->add_component<LionReactor>();
  pig->add_component<PigReactor>();
  fire({}, Vec3::forward());
  frames(2);
  EXPECT_EQ(reactions(), (std::vector<std::string>{"PIG_lion pigmove.death",
                                                   "PIG_lion Lioncontroller.Deadlion"}));
}

TEST_F(Bullets, WithoutParticleHitTheTableDoesNotRun) {
  bullet_script().ParticleHit = nullptr;
  target("Lion", {0, 0, 5}, "lion")->add_component<LionReactor>();
  fire({}, Vec3::forward());
  frames(2);
  EXPECT_TRUE(reactions().empty());
  EXPECT_EQ(struck({"Lion"}), (std::vector<std::string>{"Lion"}));
}

TEST_F(Bullets, WindDriftsTheBulletSideways) {
  bullet_script().WindSpeed = {2, 0, 0};
  SceneObject* b = fire({}, Vec3::forward());
  frames(1);  // the bullet starts
  float t0 = world.time().game();
  frames(60);
  float t = world.time().game() - t0;
  EXPECT_NEAR(b->position().x, 0.5f * 2 * t * t, 0.05f);
}

TEST_F(Bullets, TheSceneWindReplacesTheBulletsOwn) {
  SceneObject* env = world.create_object("Environment");
  env->add_component<Vz_Environment>()->WindSpeed = {0, 0, -3};
  env->add_component<Vz_SniperManager>();
  SceneObject* b = fire({}, Vec3::forward());
  EXPECT_EQ(b->get_component<Vz_Bullet>()->WindSpeed, (Vec3{0, 0, -3}));
}

TEST_F(Bullets, AMissIsRemovedThreeSecondsAfterItStarted) {
  SceneObject* b = fire({}, Vec3::forward());
  frames(1);
  frames(179);
  EXPECT_FALSE(b->destroyed());
  frames(2);
  EXPECT_TRUE(b->destroyed());
}

TEST_F(Bullets, StruckBodiesArePushed) {
  Physics::set_gravity(world, {});
  SceneObject* crate = target("Crate", {0, 0, 5});
  crate->add_component<Rigidbody>();
  fire({}, Vec3::forward());
  frames(3);
  // 3000 for one step of 0.02 s on mass 1.
  EXPECT_NEAR(crate->get_component<Rigidbody>()->velocity().z, 60, 1);
}

}  // namespace
}  // namespace veldt::game::testing
