// The rifle and its fire control: fire rate, bolt and reload timing with the defaults, the
// scope toggle's quirks, and mission 1's first-press hook.

#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/core/recording_audio.h"
#include "engine/view/audio_source.h"
#include "engine/view/camera.h"
#include "game/shooting/gun.h"
#include "game/shooting/gun_handdle.h"
#include "game/state/game_data_manager.h"
#include "tests/game/shooting/range.h"

namespace veldt::game::testing {
namespace {

struct Rifle : Range {
  SceneObject* player = nullptr;
  SceneObject* view = nullptr;
  Gun* gun = nullptr;
  GunHanddle* handdle = nullptr;
  int shots = 0;

  Rifle() {
    GameDataManager::Instance()->isZoom = false;
    player = world.create_object("Player");
    player->set_active(false);
    view = world.create_object("View", player);
    view->add_component<Camera>();
    SceneObject* rifle = world.create_object("Rifle", view);
    auto* clips = rifle->add_component<ClipPlayer>();
    clips->clips = {"Idle", "Shoot", "Bolt", "Reload"};
    clips->clip_lengths = {2, 0.3f, 1, 2};
    clips->clip_wrap_modes = {"loop", "once", "once", "once"};
    clips->clip = "Idle";
    rifle->add_component<AudioSource>();
    gun = rifle->add_component<Gun>();
    gun->Bullets = bullet;
    gun->ZoomFOVLists = {60, 20, 10};
    gun->SoundGunFire = "rifle_fire";
    handdle = player->add_component<GunHanddle>();
    handdle->FPScamera = view->get_component<Camera>();
    player->set_active(true);
    frames(30);  // past the first fire-rate window
  }
  // Presses fire and tells whether a bullet left.
  bool press() {
    float before = gun->timefire;
    handdle->shootnew1();
    bool fired = gun->timefire != before;
    shots += fired;
    return fired;
  }
  float now() const { return world.time().game(); }
};

TEST_F(Rifle, BoltActionCyclesAfterTheCooldownAndReloadsAfterTheMagazine) {
  std::vector<float> times;
  while (times.size() < 32 && now() < 120) {
    if (press()) {
      times.push_back(now());
      if (times.size() == 31) {
        // The magazine is empty: straight to reloading, without the cooldown.
        EXPECT_EQ(gun->Clip, 0);
        EXPECT_EQ(gun->gunState, 3);
      }
    }
    frames(1);
  }
  ASSERT_EQ(times.size(), 32u);
  // 0.8 s of cooldown, then the bolt clip to 90 % of its second (give or take the frames
  // each state waits for its turn).
  for (size_t i = 1; i < 31; ++i) {
    EXPECT_GE(times[i] - times[i - 1], 1.7f - 1e-3f) << i;
    EXPECT_LE(times[i] - times[i - 1], 1.7f + 4.0f / 60) << i;
  }
  // After shot 31: the reload clip to 80 % of its 2 s, then a bolt cycle.
  EXPECT_NEAR(times[31] - times[30], 1.6f + 0.9f, 0.08f);
  EXPECT_EQ(gun->Clip, 29);
  EXPECT_EQ(gun->AmmoPack, 90);  // infinite spare pack
}

TEST_F(Rifle, PressesInsideTheFireRateOrTheBoltCycleAreDropped) {
  gun->SemiAuto = true;
  EXPECT_TRUE(press());
  frames(6);  // 0.1 s
  EXPECT_FALSE(press());
  frames(9);  // 0.25 s after the shot
  EXPECT_TRUE(press());
  gun->SemiAuto = false;
  frames(15);
  EXPECT_TRUE(press());  // bolt action: cooldown now
  frames(15);
  EXPECT_FALSE(press());
  EXPECT_EQ(gun->gunState, 1);
}

TEST_F(Rifle, ZeroSpreadFliesAlongTheViewPlusTheOffset) {
  gun->Offset = {10, -5};
  ASSERT_TRUE(press());
  Vz_Bullet* b = nullptr;
  for (auto* c : world.find_components<Vz_Bullet>())
    if (c->object().name == "Bullet(Clone)") b = c;
  ASSERT_NE(b, nullptr);
  Vec3 expect = normalized(view->forward() + Vec3{0.010f, -0.005f, 0});
  Vec3 got = b->object().forward();
  EXPECT_NEAR(got.x, expect.x, 1e-5f);
  EXPECT_NEAR(got.y, expect.y, 1e-5f);
  EXPECT_EQ(static_cast<RecordingAudio&>(world.audio()).played.back().sound, "rifle_fire");
}

TEST_F(Rifle, ReloadThrowsAwayTheMagazineAndIsIgnoredDuringTheBolt) {
  gun->InfinityAmmo = false;
  handdle->Reload();
  EXPECT_EQ(gun->Clip, 0);
  EXPECT_EQ(gun->AmmoIn, 0);
  frames(200);
  EXPECT_EQ(gun->Clip, 29);  // refilled from the pack, then one chambered by the bolt
  EXPECT_EQ(gun->AmmoPack, 60);
  ASSERT_TRUE(press());
  frames(60);  // into the bolt cycle
  ASSERT_EQ(gun->gunState, 2);
  handdle->Reload();
  EXPECT_EQ(gun->Clip, 28);
}

TEST_F(Rifle, ScopeToggleQuirks) {
  auto* record = GameDataManager::Instance();
  handdle->ZoomToggle();
  EXPECT_TRUE(gun->Zooming);
  EXPECT_EQ(gun->IndexZoom, 1);
  EXPECT_TRUE(record->isZoom);
  handdle->ZoomToggle();
  EXPECT_FALSE(gun->Zooming);

  // Something else drops the scope (a mission's ChangeZoom, a reload, an advert): the next
  // press raises it again at once, as the player expects, and the flag follows.
  for (auto drop : {+[](GunHanddle& h, Gun&) { h.ChangeZoom(); },
                    +[](GunHanddle&, Gun& g) { g.Zooming = false; }}) {
    handdle->ZoomToggle();
    drop(*handdle, *gun);
    ASSERT_FALSE(gun->Zooming);
    handdle->ZoomToggle();
    EXPECT_TRUE(gun->Zooming);
    EXPECT_TRUE(record->isZoom);
    handdle->ZoomToggle();
    EXPECT_FALSE(gun->Zooming);
  }

  // With two levels only every other raise works.
  gun->ZoomFOVLists = {60, 20};
  gun->IndexZoom = 0;
  handdle->ZoomToggle();
  EXPECT_TRUE(gun->Zooming);
  handdle->ZoomToggle();
  handdle->ZoomToggle();
  EXPECT_FALSE(gun->Zooming);
  EXPECT_EQ(gun->IndexZoom, 0);
  EXPECT_TRUE(record->isZoom);
}

TEST_F(Rifle, ScopeNarrowsTheViewAndTheAdvertDropsIt) {
  auto* cam = view->get_component<Camera>();
  handdle->ZoomToggle();
  frames(120);
  EXPECT_NEAR(cam->field_of_view, 20, 0.1f);
  GameDataManager::Instance()->isShow = true;
  frames(120);
  EXPECT_FALSE(gun->Zooming);
  EXPECT_FALSE(GameDataManager::Instance()->isShow);
  EXPECT_NEAR(cam->field_of_view, 60, 0.1f);
}

TEST_F(Rifle, TheOverlayShowsTheCrosshairOrTheScopeWithTheOffset) {
  gun->CrosshairImg = "crosshair";
  gun->CrosshairZoom = "scope";
  frames(1);
  const auto& down = world.overlay().commands();
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].texture, "crosshair");
  EXPECT_EQ(down[0].rect, (ScreenRect{608, 328, 64, 64}));
  EXPECT_FLOAT_EQ(down[0].colour.a, 0.8f);
  handdle->ZoomToggle();
  gun->OffsetAdjust({1.5f, -2});
  frames(1);
  const auto& up = world.overlay().commands();
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].texture, "scope");
  EXPECT_FLOAT_EQ(up[0].rect.h, 1.8f * 720);
  EXPECT_EQ(up[1].text, "H 1.5 : V -2");
}

TEST_F(Rifle, SlowMotionLowersThePitchToHalfAtMost) {
  world.time().time_scale = 0.3f;
  frames(1);
  EXPECT_FLOAT_EQ(gun->audiosource->pitch, 0.5f);
  world.time().time_scale = 0.8f;
  frames(1);
  EXPECT_FLOAT_EQ(gun->audiosource->pitch, 0.8f);
}

TEST_F(Rifle, FirstMissionPressTellsTheLionEvenWhenTheShotIsRefused) {
  SceneObject* lion = world.create_object("LION");
  lion->add_component<LionReactor>();
  gun->AmmoIn = 0;  // nothing chambered: the rifle refuses
  gun->gunState = 1;
  handdle->shootnew();
  handdle->shootnew();
  EXPECT_EQ(reactions(), (std::vector<std::string>{"LION Lioncontroller.setshootbool"}));
  EXPECT_EQ(handdle->countshoot, 2);
}

TEST_F(Rifle, MissionPressWithoutALionStillFires) {
  EXPECT_TRUE([&] {
    float before = gun->timefire;
    handdle->shootnew();
    return gun->timefire != before;
  }());
  EXPECT_TRUE(platform_log().contains("shootnew: no LION that hears the shot (setshootbool) in this scene"));
}

}  // namespace
}  // namespace veldt::game::testing
