// The savanna's bed under a scene, on OpenAL's "null" driver: a loop under outdoor scenes,
// chosen by the hour of the place, and nothing in the menus.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/ambience.h"
#include "engine/core/world.h"
#include "engine/view/register.h"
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
  load_sound_set(audio, VELDT_SOUNDS_DIR);

  World menu;
  Ambience in_menu;
  in_menu.update(menu, audio);
  EXPECT_EQ(audio.playing_count(), 0) << "a menu has no ground and no bed";

  World savanna;
  savanna.create_object("Ground")->add_component<Terrain>();
  Ambience outdoors;
  for (int frame = 0; frame < 3; ++frame) outdoors.update(savanna, audio);
  EXPECT_EQ(audio.playing_count(), 1) << "one bed, started once";
}

}  // namespace
}  // namespace veldt
