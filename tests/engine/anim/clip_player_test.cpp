/*
 * Checks which clips a player runs and how far each has got when clips are played, cross-faded,
 * queued or stopped. The fixture gives each test a new player with three clips, and the tests then
 * run frames of 1/64 s, so 64 frames are one second of real time. The last test builds its own
 * player from the lists a scene would supply.
 */
#include "engine/anim/clip_player.h"

#include "tests/engine/anim/anim_fixture.h"

namespace veldt::testing {
namespace {

// The rifle's clips: a looping idle and one-shot shoot, bolt and reload.
class ClipPlayerTest : public AnimTest {
 protected:
  // Clips added without a wrap mode play once. No default clip is named, so nothing plays until a
  // test asks for it.
  ClipPlayerTest() {
    clips = world.create_object("rifle")->add_component<ClipPlayer>();
    clips->add_clip("Idle", 1, WrapMode::Loop);
    clips->add_clip("Shoot", 0.5f);
    clips->add_clip("Bolt", 1);
  }
  ClipPlayer* clips;
};

TEST_F(ClipPlayerTest, PlayStopsTheOthersAndGoesOnWithoutRewinding) {
  clips->play("Idle");
  run(32);
  EXPECT_FLOAT_EQ(clips->normalized_time("Idle"), 0.5f);

  clips->play("Shoot");
  EXPECT_FALSE(clips->is_playing("Idle"));
  EXPECT_EQ(clips->normalized_time("Idle"), 0);  // stopping rewinds
  run(8);
  clips->play("Shoot");  // already playing: goes on
  run(8);
  // 8 and 8 frames are 0.25 s of a 0.5 s clip. Had the second play() rewound it, this would be
  // 0.25.
  EXPECT_FLOAT_EQ(clips->normalized_time("Shoot"), 0.5f);

  run(16);  // a one-shot clip stops and rewinds at its end
  EXPECT_FALSE(clips->is_playing("Shoot"));
  EXPECT_FALSE(clips->is_playing());
  EXPECT_EQ(clips->normalized_time("Shoot"), 0);
  EXPECT_FALSE(clips->play("NoSuchClip"));
}

TEST_F(ClipPlayerTest, CrossFadeFadesTheOthersOutAndStopsThem) {
  clips->play("Idle");
  run(4);
  clips->cross_fade("Bolt", 0.5f);
  run(16);  // half way
  EXPECT_TRUE(clips->is_playing("Idle"));
  EXPECT_TRUE(clips->is_playing("Bolt"));
  // Half way through the fade the outgoing clip still counts as the dominant one.
  EXPECT_EQ(clips->dominant()->name, "Idle");
  run(16);
  EXPECT_FALSE(clips->is_playing("Idle"));
  EXPECT_EQ(clips->dominant()->name, "Bolt");
  EXPECT_FLOAT_EQ(clips->normalized_time("Bolt"), 0.5f);  // the faded-in clip ran from 0
}

TEST_F(ClipPlayerTest, QueuedClipWaitsForThePlayingOnesToEnd) {
  clips->play("Shoot");
  clips->play_queued("Idle");
  EXPECT_FALSE(clips->is_playing("Idle"));
  // 32 frames are exactly the length of Shoot, and the queued clip is already playing after the
  // frame that ends it.
  run(32);  // the shot's half second
  EXPECT_TRUE(clips->is_playing("Idle"));
  clips->stop();
  clips->play_queued("Bolt");  // nothing playing: starts at once
  EXPECT_TRUE(clips->is_playing("Bolt"));
}

TEST_F(ClipPlayerTest, ClipSpeedAndTimeScale) {
  clips->play("Bolt");
  clips->set_clip_speed("Bolt", 2);
  // 16 frames are 0.25 s, which speed 2 makes 0.5 s of the 1 s clip.
  run(16);
  EXPECT_FLOAT_EQ(clips->normalized_time("Bolt"), 0.5f);
  world.time().time_scale = 0;
  run(16);
  EXPECT_FLOAT_EQ(clips->normalized_time("Bolt"), 0.5f);
}

TEST_F(ClipPlayerTest, SceneListsDefineTheClipsAndTheDefaultPlaysOnEnable) {
  SceneObject* o = world.create_object("wanderer");
  o->set_active(false);
  auto* p = o->add_component<ClipPlayer>();
  p->clips = {"Idle", "Run"};
  // Lengths pair with clips by position, so this one belongs to Idle and Run has none.
  p->clip_lengths = {2};
  p->clip_wrap_modes = {"loop", "loop"};
  p->clip = "Idle";
  o->set_active(true);
  EXPECT_TRUE(p->is_playing("Idle"));
  ASSERT_TRUE(p->has_clip("Run"));
  EXPECT_EQ(p->states()[0].length, 2);
  EXPECT_EQ(p->states()[1].length, 1);  // missing lengths are 1 s
  // 96 frames are 1.5 s of the 2 s loop.
  run(96);
  EXPECT_FLOAT_EQ(p->normalized_time("Idle"), 0.75f);
  EXPECT_FLOAT_EQ(ClipPlayer::phase(*p->dominant()), 0.75f);
}

}  // namespace
}  // namespace veldt::testing
