// The bullet camera's hold on time and on the other cameras, and the hit zones' damage.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/view/camera.h"
#include "game/shooting/ap_fast_hit.h"
#include "game/shooting/ap_hit_slow_preset.h"
#include "game/shooting/damage_manager.h"
#include "game/shooting/hit_head.h"
#include "game/shooting/hit_normal.h"
#include "game/shooting/vz_action_camera.h"
#include "game/shooting/vz_action_preset.h"
#include "tests/game/shooting/range.h"

namespace veldt::game::testing {
namespace {

// Drives a bullet camera through frames and shots and checks the two things it takes hold of: the
// world's time scale and which camera is enabled. Slow motion holds a target scale for a real-time
// duration and then eases back by halves, with the physics step scaled alongside.
// HaveAnotherTimeSytem decides whether a scale of 0 set from outside is eased away or respected.
// Taking over switches the other cameras off and the bullet camera on, and CameraRestore reverses
// it from what was recorded. Hits reach the target's DamageManager along the same route.
struct BulletCamera : Range {
  Camera* view = nullptr;
  Vz_ActionCamera* action = nullptr;

  BulletCamera() {
    view = world.create_object("View")->add_component<Camera>();
    SceneObject* o = world.create_object("BulletCamera");
    // The object stays inactive until its presets are listed, so the camera component never wakes
    // with an empty list.
    o->set_active(false);
    o->add_component<Camera>()->set_enabled(false);
    action = o->add_component<Vz_ActionCamera>();
    action->ActionPresets = {o->add_component<AP_FastHit>()};
    o->set_active(true);
    frames(1);
  }
  Camera& own() { return *action->object().get_component<Camera>(); }
};

TEST_F(BulletCamera, WithoutAnotherTimeSystemAFreezeIsUndoneWithinFrames) {
  world.time().time_scale = 0;  // a result panel freezes the game
  frames(1);
  // One easing step goes halfway from 0 to the target of 1, and the physics step follows: 0.02 ×
  // 0.5 = 0.01.
  EXPECT_FLOAT_EQ(world.time().time_scale, 0.5f);
  EXPECT_FLOAT_EQ(world.time().fixed_delta, 0.01f);
  frames(9);
  // Ten halvings leave a gap of 1/1024, so the scale is about 0.999.
  EXPECT_GT(world.time().time_scale, 0.99f);
}

TEST_F(BulletCamera, WithAnotherTimeSystemAFreezeStays) {
  action->HaveAnotherTimeSytem = true;
  world.time().time_scale = 0;
  frames(30);
  EXPECT_EQ(world.time().time_scale, 0);
}

TEST_F(BulletCamera, SlowMotionShrinksThePhysicsStepAndEasesBackByHalvesOnTheRealClock) {
  action->HaveAnotherTimeSytem = true;
  action->SlowmotionNow(0.02f, 1);
  frames(1);
  // The normal step of 0.02 times the scale of 0.02, which is 0.0004.
  EXPECT_NEAR(world.time().fixed_delta, 0.02f * 0.02f, 1e-6f);
  frames(59);  // one real second, however slow the game runs
  EXPECT_NEAR(world.time().time_scale, 0.02f, 1e-6f);
  frames(1);
  EXPECT_FLOAT_EQ(action->timeScaleTarget, 1);
  // From 0.02 halfway to 1 is (0.02 + 1) / 2 = 0.51.
  EXPECT_NEAR(world.time().time_scale, 0.51f, 1e-6f);  // halfway back each frame
  frames(10);
  // Ten more halvings would still leave a gap of about 0.0005, so this exact match needs the scale
  // to settle on 1 once it is close.
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_EQ(world.time().fixed_delta, 0.02f);
  EXPECT_FALSE(action->timeSetByVzK);
}

// Pause and result panels freeze the game with TimeScale 0; with another time system the
// camera's slow motion gives way to them, and nothing the presets do thaws the freeze.
TEST_F(BulletCamera, WithAnotherTimeSystemNothingThawsAFreeze) {
  struct Case {
    const char* what;
    bool slow_motion_under_way;                  // before the freeze
    std::function<void(Vz_ActionCamera&)> then;  // in the frame of the freeze or after it
  };
  const std::vector<Case> cases = {
      {"a missed bullet ends as the pause lands", false,
       [](Vz_ActionCamera& a) { a.ActionPresets[0]->OnBulletDestroy(); }},
      {"the mission is won in slow motion", true, [](Vz_ActionCamera&) {}},
      {"a hit zone is seen while frozen", false,
       [](Vz_ActionCamera& a) { a.SlowmotionNow(0.1f, 3); }},
      {"a time request while frozen", false, [](Vz_ActionCamera& a) { a.TimeSet(0.5f); }},
  };
  for (const Case& c : cases) {
    action->HaveAnotherTimeSytem = true;
    // The cases share one camera, so each starts from running time and a frame in which the camera
    // sees it.
    world.time().time_scale = 1;
    frames(1);
    if (c.slow_motion_under_way) action->SlowmotionNow(0.1f, 3);
    frames(1);
    world.time().time_scale = 0;
    // No frame runs between the freeze and this call, so the camera meets both in the same update.
    c.then(*action);
    // Half a real second, well inside the 3 second slow motions, so a hold that survived the
    // freeze would still show.
    frames(30);
    EXPECT_EQ(world.time().time_scale, 0) << c.what;
    EXPECT_FALSE(action->timeSetByVzK) << c.what;
  }
}

TEST_F(BulletCamera, AfterAResumeTheCameraSlowsTimeAgainAtFullPhysicsStep) {
  action->HaveAnotherTimeSytem = true;
  action->SlowmotionNow(0.1f, 3);
  frames(1);
  world.time().time_scale = 0;  // paused in slow motion
  frames(5);
  world.time().time_scale = 1;  // resumed: normal speed, not the rest of the slow motion
  // Only about eleven frames of the 3 second slow motion have gone by, so normal speed here means
  // that the freeze cancelled it rather than that it ran out.
  frames(5);
  EXPECT_EQ(world.time().time_scale, 1);
  EXPECT_EQ(world.time().fixed_delta, 0.02f);
  action->SlowmotionNow(0.2f, 1);
  frames(1);
  EXPECT_LT(world.time().time_scale, 0.25f);
}

TEST_F(BulletCamera, AMissRestoresNormalSpeed) {
  action->HaveAnotherTimeSytem = true;
  // A hold of 100 seconds cannot expire within the 20 frames below, so only the miss can bring the
  // speed back.
  action->SlowmotionNow(0.1f, 100);
  target("Wall", {0, 0, 5}, "scene");
  fire({}, Vec3::forward());
  frames(20);
  EXPECT_FLOAT_EQ(action->timeScaleTarget, 1);
  EXPECT_GT(world.time().time_scale, 0.99f);
}

TEST_F(BulletCamera, TakingOverTwiceRecordsTheCamerasOnce) {
  action->setTarget();
  EXPECT_FALSE(view->enabled());
  EXPECT_TRUE(own().enabled());
  // The view camera is already off by now; recording again would store it as off, and the restore
  // would then leave the screen without it.
  action->setTarget();
  action->CameraRestore();
  EXPECT_TRUE(view->enabled());
  EXPECT_FALSE(own().enabled());
}

TEST_F(BulletCamera, ACameraCountChangedSinceTheTakeOverLeavesThemAllOff) {
  action->setTarget();
  own().set_enabled(false);
  // One camera more than at the take-over, so the recorded states no longer match the cameras by
  // count and the restore does not switch the view back on.
  world.create_object("Extra")->add_component<Camera>();
  action->CameraRestore();
  EXPECT_FALSE(view->enabled());
}

TEST_F(BulletCamera, AHitZoneAheadTakesTheScreenInSlowMotionAndGivesItBack) {
  auto* preset = action->object().add_component<AP_HitSlowPreset>();
  preset->Initialize();
  action->ActionPresets = {preset};
  target("Zebra", {0, 0, 120})->add_component<Hit_Normal>();
  fire({}, Vec3::forward());
  // The limit of 120 frames ends the wait if the take-over never happens, and the assertion then
  // reports it.
  int frame = 0;
  while (!own().enabled() && frame++ < 120) frames(1);
  ASSERT_TRUE(own().enabled()) << "no take-over";
  EXPECT_FALSE(view->enabled());
  EXPECT_LT(world.time().time_scale, 0.05f);
  EXPECT_FLOAT_EQ(action->FOVTarget, 35);
  // At a scale below 0.05 these 185 frames are under 0.16 s of game time, so the camera can only
  // be given back this soon if the hold is timed on the real clock.
  frames(3 * 60 + 5);  // the take-over lasts 3 real seconds
  EXPECT_TRUE(view->enabled());
  EXPECT_FALSE(own().enabled());
  frames(30);
  EXPECT_GT(world.time().time_scale, 0.99f);
}

TEST_F(BulletCamera, AHitZoneIsStruckThroughTheCameraRoute) {
  SceneObject* deer = target("Deer", {0, 0, 8});
  auto* record = deer->add_component<DamageManager>();
  record->hp = 35;
  deer->add_component<Hit_Head>();
  frames(1);
  fire({}, Vec3::forward());
  frames(2);
  // The head zone takes 30 from the 35 set above.
  EXPECT_EQ(record->hp, 5);  // 3 × 10
  EXPECT_NEAR(record->distancedamage, 7.5f, 1e-3f);
  record->hp = 0;
  fire({}, Vec3::forward());
  frames(2);
  EXPECT_EQ(record->hp, 0);  // a record at 0 ignores further damage
}

}  // namespace
}  // namespace veldt::game::testing
