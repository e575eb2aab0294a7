// The savanna's bed under a scene, on OpenAL's "null" driver: a loop under outdoor scenes,
// chosen by the hour of the place, made over the first frames and started once made, with birds
// calling now and then, and nothing in the menus.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/ambience.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"
#include "engine/view/register.h"
#include "engine/view/scenery.h"
#include "engine/view/terrain.h"
#include "render/audio/audio_device.h"
#include "render/audio/sound_set.h"

namespace veldt {
namespace {

TEST(Ambience, TheHourPicksTheBed) {
  struct Case {
    const char* hour;
    const char* bed;
  };
  for (Case c : {Case{"midday", "ambience_day"}, Case{"afternoon", "ambience_day"},
                 Case{"overcast", "ambience_day"}, Case{"dusk", "ambience_dusk"},
                 Case{"evening", "ambience_dusk"}, Case{"dawn", "ambience_dusk"}}) {
    EXPECT_EQ(ambience_for(c.hour), c.bed) << c.hour;
  }
}

TEST(Ambience, LoopsUnderGroundAndIsSilentWithoutIt) {
  register_view_types(Registry::global());
  setenv("ALSOFT_DRIVERS", "null", 1);
  AudioDevice audio;
  ASSERT_TRUE(audio.is_open());
  load_sound_set(audio);

  LaterSounds making;
  // A frame: the ambience, then a slice of sound making as the play loop gives it.
  auto frame = [&](Ambience& ambience, World& world) {
    ambience.update(world, audio, making);
    making.make_some(audio, 100000);
  };

  World menu;
  Ambience in_menu;
  frame(in_menu, menu);
  EXPECT_EQ(audio.playing_count(), 0) << "a menu has no ground and no bed";

  World savanna;
  savanna.create_object("Ground")->add_component<Terrain>();
  savanna.create_object("Eye")->add_component<Camera>();
  savanna.find_path("Eye")->tag = "MainCamera";
  Ambience outdoors;
  frame(outdoors, savanna);
  EXPECT_EQ(audio.playing_count(), 0) << "the bed is being made, in slices";
  for (int i = 0; i < 200; ++i) frame(outdoors, savanna);
  EXPECT_EQ(audio.playing_count(), 1) << "one bed, started once made";

  // Over half a minute of game time, birds call now and then on top of the bed.
  int calls = 0, sounding = 1;
  for (int i = 0; i < 30 * 30; ++i) {
    savanna.tick(1.0 / 30);
    frame(outdoors, savanna);
    audio.update();
    if (audio.playing_count() > sounding) ++calls;
    sounding = audio.playing_count();
  }
  EXPECT_GE(calls, 2);
  EXPECT_LE(calls, 8);

  // At dusk the crickets' bed plays, and the birds are quiet.
  audio.stop_all();
  World dusk;
  dusk.create_object("Ground")->add_component<Terrain>();
  dusk.create_object("Place")->add_component<Scenery>()->time = "dusk";
  dusk.create_object("Eye")->add_component<Camera>();
  dusk.find_path("Eye")->tag = "MainCamera";
  Ambience evening;
  for (int i = 0; i < 200; ++i) frame(evening, dusk);
  for (int i = 0; i < 30 * 30; ++i) {
    dusk.tick(1.0 / 30);
    frame(evening, dusk);
    EXPECT_EQ(audio.playing_count(), 1);
  }
  EXPECT_TRUE(audio.has_sound("ambience_dusk")) << "made when the dusk first needed it";
}

}  // namespace
}  // namespace veldt
