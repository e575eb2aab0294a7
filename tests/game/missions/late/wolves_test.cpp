// The three wolves: the one that walks at the player, the patrolling one that dies in slow
// motion when a bullet touches it, and the one that flinches a second after a hit.

#include "engine/view/camera.h"
#include "game/missions/late/move_wolf.h"
#include "game/missions/late/movewolf2.h"
#include "game/missions/late/movewolftowardsplayer.h"
#include "game/shooting/ap_fast_hit.h"
#include "game/shooting/vz_action_camera.h"
#include "tests/game/missions/late/field.h"

namespace veldt::game::testing {
namespace {

// The wolf starts 20 units from the player along z, so each distance below is simply the wolf's z.
// The blood object starts hidden so that a kill can be seen to show it.
struct WolfAtThePlayer : Field {
  SceneObject* player = point("Player", {0, 0, 0});
  SceneObject* wolf = figure("WolfHuman", {0, 0, 20});
  SceneObject* blood = world.create_object("Blood", wolf);
  movewolftowardsplayer* script = wolf->add_component<movewolftowardsplayer>();

  WolfAtThePlayer() {
    blood->set_active(false);
    script->wolf = &rig(wolf);
    script->player = player;
    script->blood = blood;
  }
};

TEST_F(WolfAtThePlayer, WalksInAtFiveThenHowlsInSlowMotionWhileItCreeps) {
  seconds(1);
  EXPECT_NEAR(wolf->position().z, 15, 0.1f);
  EXPECT_TRUE(rig(wolf).get_bool("walk"));
  // Closing from 20 to 2.7 units at 5 units a second takes 3.46 s. These checks come at 3.6 s, so
  // about 0.14 s has been spent creeping at 0.1 unit a second.
  seconds(2.6);  // at 2.7 from the player, and creeping
  EXPECT_NEAR(wolf->position().z, 2.7f - 0.1f * 0.14f, 0.1f);
  EXPECT_TRUE(rig(wolf).get_bool("howl"));
  EXPECT_FALSE(rig(wolf).get_bool("walk"));
  EXPECT_FLOAT_EQ(rig(wolf).speed, 0.2f);
  float z = wolf->position().z;
  // Creeping 1.5 s covers 0.15 unit and leaves the wolf near 2.54, just short of the distance that
  // starts the log lines. The next second takes it to about 2.44, with dozens of frames below 2.5.
  seconds(1.5);
  EXPECT_NEAR(wolf->position().z, z - 0.15f, 0.01f);
  EXPECT_EQ(log_count("less than 2.50"), 0);
  seconds(1);  // below 2.5: one line a frame
  EXPECT_GT(log_count("less than 2.50"), 10);
}

TEST_F(WolfAtThePlayer, TheRifleKillsItByItsNameAndItStopsWhereItStands) {
  seconds(1);
  fire({0, 0.5f, 0}, wolf->position() + Vec3{0, 0.5f, 0});
  frames(2);
  EXPECT_TRUE(platform_log().contains("yaehoo"));
  EXPECT_TRUE(script->fordead);
  EXPECT_TRUE(rig(wolf).get_bool("death"));
  EXPECT_FALSE(rig(wolf).get_bool("howl"));
  EXPECT_FLOAT_EQ(rig(wolf).speed, 0.4f);
  EXPECT_TRUE(blood->active_self());
  // Taken once the death has registered. The later comparison is exact, so even a slow creep
  // toward the player would fail it.
  Vec3 at = wolf->position();
  seconds(3);
  EXPECT_EQ(wolf->position(), at);
}

// The two marks are 10 units apart and the speed is 5, so each leg takes 2 s. The player starts
// shown and the death camera hidden, because the kill swaps them and the end of slow motion swaps
// them back.
struct PatrollingWolf : Field {
  SceneObject* home = point("Home", {0, 0, 30});
  SceneObject* far = point("Far", {10, 0, 30});
  SceneObject* player = point("Player", {});
  SceneObject* deathcam = point("DeathCam", {});
  SceneObject* wolf = figure("Wolf", {0, 0, 30});
  movewolf2* script = wolf->add_component<movewolf2>();

  PatrollingWolf() {
    wolf->get_component<BoxCollider>()->isTrigger = true;
    deathcam->set_active(false);
    // In this script `wolf` and `wolft` hold the marks, not the animal. The animal's own rig goes
    // into `wolf2`.
    script->wolf = far;
    script->wolft = home;
    script->target = far;
    script->target2 = home;
    script->wolf2 = &rig(wolf);
    script->camsm = deathcam;
    script->player = player;
    script->speed = 5;
  }
};

TEST_F(PatrollingWolf, WalksOutPausesWalksOnTheSpotAndComesHome) {
  seconds(0.9);
  EXPECT_EQ(wolf->position(), home->position());  // sets out after 1 s
  seconds(1.1);
  EXPECT_NEAR(wolf->position().x, 5, 0.2f);
  seconds(1.1);  // arrived at 3 s, standing
  EXPECT_LT(distance(wolf->position(), far->position()), 1e-4f);
  EXPECT_TRUE(rig(wolf).get_bool("idle"));
  EXPECT_FALSE(rig(wolf).get_bool("walk"));
  seconds(2);  // walking on the spot
  EXPECT_LT(distance(wolf->position(), far->position()), 1e-4f);
  EXPECT_TRUE(rig(wolf).get_bool("walk"));
  // This is 6.6 s in. An x below 8 means the wolf has walked over 2 units back at 5 a second, so
  // it left the far mark by about 6.2 s.
  seconds(1.5);
  EXPECT_LT(wolf->position().x, 8);
  seconds(3);  // home, and out again after a second
  EXPECT_GT(wolf->position().x, 0);
}

// With or without the scene's bullet camera, which drives the time scale while bullets fly.
struct PatrollingWolfSlowMotion : PatrollingWolf, ::testing::WithParamInterface<bool> {};

TEST_P(PatrollingWolfSlowMotion, ABulletThroughItsVolumeKillsItInSlowMotionThenTimeComesBack) {
  if (GetParam()) {
    SceneObject* cam = point("BulletCamera", {0, 2, 0});
    cam->add_component<Camera>()->set_enabled(false);
    auto* action = cam->add_component<Vz_ActionCamera>();
    action->HaveAnotherTimeSytem = true;
    action->ActionPresets = {cam->add_component<AP_FastHit>()};
  }
  // The wolf sets out after 1 s, so it is half a second into its first leg, near x = 2.5. The shot
  // is fired along z at that x, across the wolf's path.
  seconds(1.5);
  Vec3 at = wolf->position();
  fire({at.x, 0.5f, 0}, at + Vec3{0, 0.5f, 0});
  frames(4);
  EXPECT_FLOAT_EQ(world.time().time_scale, 0.5f);
  EXPECT_TRUE(rig(wolf).get_bool("death"));
  EXPECT_FALSE(rig(wolf).get_bool("walk"));
  EXPECT_FALSE(player->active_self());
  EXPECT_TRUE(deathcam->active_self());
  Vec3 fell = wolf->position();
  // Slow motion has to last 2 game seconds, not 2 seconds of frames. At half speed, 3.8 s gives
  // 1.9 and the further 0.3 s gives 2.05, so the two checks enclose the moment it ends.
  seconds(3.8);  // 1.9 game seconds
  EXPECT_FLOAT_EQ(world.time().time_scale, 0.5f);
  seconds(0.3);
  EXPECT_FLOAT_EQ(world.time().time_scale, 1);
  EXPECT_TRUE(player->active_self());
  EXPECT_FALSE(deathcam->active_self());
  seconds(5);
  EXPECT_EQ(wolf->position(), fell);
}

INSTANTIATE_TEST_SUITE_P(BulletCamera, PatrollingWolfSlowMotion, ::testing::Bool());

TEST_F(PatrollingWolf, OnlyBulletsCount) {
  // The stone lies inside the wolf's starting place and has both a collider and a body, so the two
  // overlap while the wolf waits out its first second.
  SceneObject* stone = point("Stone", {0, 0.5f, 30});
  stone->add_component<SphereCollider>();
  stone->add_component<Rigidbody>();
  seconds(3);
  EXPECT_FLOAT_EQ(world.time().time_scale, 1);
  EXPECT_FALSE(rig(wolf).get_bool("death"));
}

// Ten units at 4 a second make a walk of 2.5 s, long enough for the delayed flinch to fall in the
// middle of it.
struct WalkingWolf : Field {
  SceneObject* goal = point("Goal", {0, 0, 10});
  SceneObject* wolf = figure("Wolf", {0, 0, 20});
  MoveWolf* script = wolf->add_component<MoveWolf>();

  WalkingWolf() {
    wolf->get_component<BoxCollider>()->isTrigger = true;
    script->wolf2tar = goal;
    script->wolf1cube = goal;
    script->wolf1 = &rig(wolf);
    script->speed = 4;
  }
};

TEST_F(WalkingWolf, FlinchesASecondAfterAHitAndWalksOnMeanwhile) {
  fire({0, 0.5f, 0}, {0, 0.5f, 20});
  frames(3);
  EXPECT_TRUE(script->wolf1die);
  EXPECT_TRUE(rig(wolf).get_bool("walk"));
  seconds(0.9);
  EXPECT_FALSE(rig(wolf).get_bool("gethit"));
  seconds(0.2);
  EXPECT_TRUE(rig(wolf).get_bool("gethit"));
  EXPECT_FALSE(rig(wolf).get_bool("walk"));
  // About 3.1 s have now passed, more than the whole walk needs. Had the flinch stopped the wolf
  // at about one second, it would stand near z = 16.
  seconds(2);
  EXPECT_EQ(wolf->position(), goal->position());  // the walk went on and ends on the goal
}

TEST_F(WalkingWolf, Target2CancelsAPendingReaction) {
  fire({0, 0.5f, 0}, {0, 0.5f, 20});
  frames(3);
  script->target2();
  // Twice the delay of the reaction, so a flinch that was merely postponed a little would still
  // show up here.
  seconds(2);
  EXPECT_FALSE(rig(wolf).get_bool("gethit"));
}

}  // namespace
}  // namespace veldt::game::testing
