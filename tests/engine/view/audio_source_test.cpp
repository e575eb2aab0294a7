/*
 * Checks that AudioSource and AudioListener drive the world's audio output, using a recorder that
 * keeps what would have been played. Sources are set up while inactive and then shown, and the
 * tests count and compare the recorded plays.
 */
#include "engine/view/audio_source.h"

#include "engine/core/recording_audio.h"
#include "engine/view/audio_listener.h"
#include "tests/engine/view/view_fixture.h"

namespace veldt::testing {
namespace {

class AudioSourceTest : public ViewTest {
 protected:
  // The world's own audio output: headless, it records.
  RecordingAudio& audio() { return dynamic_cast<RecordingAudio&>(world.audio()); }

  AudioSource* make_source(const char* clip, bool play_on_awake) {
    SceneObject* o = world.create_object("rifle");
    o->set_position({1, 2, 3});
    // Inactive while the fields are set, so that play_on_awake finds the clip and the volume when
    // the object is shown.
    o->set_active(false);
    auto* s = o->add_component<AudioSource>();
    s->clip = clip;
    s->volume = 0.5f;
    s->play_on_awake = play_on_awake;
    o->set_active(true);
    return s;
  }
};

TEST_F(AudioSourceTest, PlayAndOneShotsReachTheWorldsAudio) {
  AudioSource* s = make_source("gunfire", false);
  EXPECT_TRUE(audio().played.empty());
  s->play();
  s->play_one_shot("bolt_end", 0.5f);
  s->spatial = false;
  s->play_one_shot("reload_start");
  ASSERT_EQ(audio().played.size(), 3u);
  const auto& p = audio().played;
  EXPECT_EQ(p[0].sound, "gunfire");
  EXPECT_EQ(p[0].position, (Vec3{1, 2, 3}));
  EXPECT_TRUE(p[0].positional);
  EXPECT_EQ(p[0].volume, 0.5f);
  EXPECT_EQ(p[1].sound, "bolt_end");
  // The one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(p[1].volume, 0.25f);
  EXPECT_FALSE(p[2].positional);
}

TEST_F(AudioSourceTest, PlaysOnAwakeAndNotWhileOff) {
  AudioSource* s = make_source("ambience", true);
  EXPECT_EQ(audio().played.size(), 1u);
  s->object().set_active(false);
  s->play();
  s->object().set_active(true);  // shown again: plays again
  s->set_enabled(false);
  s->play_one_shot("shot");
  // The two plays come from the two activations; the calls made while the object or the component
  // was off added none.
  EXPECT_EQ(audio().played.size(), 2u);
  s->clip.clear();
  s->set_enabled(true);  // nothing to play
  EXPECT_EQ(audio().played.size(), 2u);
}

TEST_F(AudioSourceTest, ListenerFollowsItsObject) {
  // Keeps the last listener pose it was given, so the test can read it after a frame.
  struct Ear : RecordingAudio {
    void set_listener(Vec3 p, Vec3 f, Vec3) override { at = p, facing = f; }
    Vec3 at, facing;
  } ear;
  world.set_audio(&ear);
  SceneObject* camera = world.create_object("camera");
  camera->add_component<AudioListener>();
  camera->set_position({4, 5, 6});
  camera->look_at({4, 5, 0});
  run(1);
  EXPECT_EQ(ear.at, (Vec3{4, 5, 6}));
  EXPECT_NEAR(ear.facing.z, -1, 1e-5);
  // ear is a local and goes before the fixture's world, which must not keep pointing at it.
  world.set_audio(nullptr);
}

}  // namespace
}  // namespace veldt::testing
