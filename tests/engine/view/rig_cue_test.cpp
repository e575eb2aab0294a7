/*
 * Checks that a RigCue plays its sound and shows its effect at the start of each cycle of one
 * animator state, and stays quiet in another. The single test takes a hunter through idle, run,
 * idle and run again, counting the sounds the recording audio has kept.
 */
#include "engine/view/rig_cue.h"

#include "engine/anim/animator_rig.h"
#include "engine/core/recording_audio.h"
#include "engine/res/resources.h"
#include "engine/view/audio_source.h"
#include "engine/view/effect.h"
#include "tests/engine/view/view_fixture.h"

namespace veldt::testing {
namespace {

TEST_F(ViewTest, ACueBangsAndFlashesOncePerCycleOfItsRigsState) {
  resources().add_root(VELDT_SOURCE_DIR "/tests/engine/anim/data");
  auto& audio = dynamic_cast<RecordingAudio&>(world.audio());
  SceneObject* hunter = world.create_object("hunter");
  // Kept inactive while it is built, so the controller, state, sound and effect are all set before
  // the object first becomes active.
  hunter->set_active(false);
  auto* rig = hunter->add_component<AnimatorRig>();
  rig->controller = "Test/Beast";  // "run" loops every 0.5 s
  hunter->add_component<AudioSource>()->play_on_awake = false;
  SceneObject* muzzle = world.create_object("Muzzle", hunter);
  auto* flash = muzzle->add_component<Effect>();
  flash->lifetime = 0.1f;
  auto* cue = hunter->add_component<RigCue>();
  cue->state = "run";
  cue->sound = "shot";
  cue->effect = muzzle;
  hunter->set_active(true);
  run(32);
  EXPECT_TRUE(audio.played.empty());  // idle
  EXPECT_FALSE(flash->showing());

  rig->set_bool("run", true);
  run(1);
  ASSERT_EQ(audio.played.size(), 1u);  // as the state begins
  EXPECT_EQ(audio.played[0].sound, "shot");
  EXPECT_TRUE(flash->showing());
  run(16);  // a quarter second: the flash is over, the cycle is not
  EXPECT_FALSE(flash->showing());
  // This is 64 ticks, 1.0 s, after the state began. Cycles started at 0, 0.5 and 1.0 s, which
  // makes three sounds, and the last flash has only just been lit.
  run(48);  // a second in: two more cycles began
  EXPECT_EQ(audio.played.size(), 3u);
  EXPECT_TRUE(flash->showing());

  rig->set_bool("run", false);
  run(64);
  EXPECT_EQ(audio.played.size(), 3u);
  // Entering the state again cues at once, without waiting for half a second to pass.
  rig->set_bool("run", true);
  run(1);
  EXPECT_EQ(audio.played.size(), 4u);
}

}  // namespace
}  // namespace veldt::testing
