#include "app/ambience.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/view/camera.h"
#include "engine/view/scenery.h"
#include "engine/view/terrain.h"
#include "render/audio/audio_device.h"
#include "render/audio/sound_set.h"

namespace veldt {

std::string_view ambience_for(std::string_view hour) {
  // The crickets start as the light goes and sing on through the first light.
  if (hour == "dusk" || hour == "evening" || hour == "dawn") return "ambience_dusk";
  return "ambience_day";
}

void Ambience::update(World& world, AudioDevice& audio, LaterSounds& making) {
  // A place keeps its sound for as long as its scene is loaded.
  if (!chosen_ || world.active_scene() != scene_) {
    const std::string_view before = playing_;
    choose(world);
    if (playing_ != before) {
      audio.stop_loop(loop_);
      loop_ = 0;
    }
  }
  // The bed is made the first time a place needs it, over its first frames (a few tenths of a
  // second of work in all, which would hold up one frame), and starts once it is there.
  if (!playing_.empty() && loop_ == 0) {
    if (audio.has_sound(playing_))
      loop_ = audio.play_loop(playing_, 1);
    else
      making.want(playing_);
  }
  if (playing_ == "ambience_day") call_birds(world, audio, making);
}

void Ambience::stop(AudioDevice& audio) {
  audio.stop_loop(loop_);
  loop_ = 0;
  playing_ = {};
  chosen_ = false;
}

float Ambience::next_random() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return static_cast<float>(random_ >> 8) / static_cast<float>(1 << 24);
}

void Ambience::call_birds(World& world, AudioDevice& audio, LaterSounds& making) {
  // Game time: the birds hold their peace while the game is paused.
  const float now = world.time().game();
  if (next_call_ < 0) next_call_ = now + 3 + 6 * next_random();
  if (now < next_call_) return;
  next_call_ = now + 5 + 9 * next_random();
  Camera* view = Camera::main(world);
  if (!audio.has_sound("bird_call")) {
    making.want("bird_call");  // this call goes unheard
    return;
  }
  if (!view) return;
  const float bearing = 2 * kPi * next_random(), distance = 30 + 60 * next_random();
  const Vec3 from = view->object().position() +
                    Vec3{std::sin(bearing) * distance, 3 + 4 * next_random(),
                         std::cos(bearing) * distance};
  audio.play_ambient("bird_call", from, 1);
}

void Ambience::choose(World& world) {
  chosen_ = true;
  next_call_ = -1;
  scene_ = world.active_scene();
  const bool outdoors = world.find_component<Terrain>() != nullptr;
  // The place's hour, as its scenery names it; a scene that names none is at midday.
  const Scenery* scenery = world.find_component<Scenery>();
  playing_ = outdoors ? ambience_for(scenery ? scenery->time : "midday") : std::string_view{};
}

}  // namespace veldt
