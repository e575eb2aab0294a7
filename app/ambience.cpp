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

void Ambience::update(World& world, AudioDevice& audio) {
  // A place keeps its sound for as long as its scene is loaded.
  if (!chosen_ || world.active_scene() != scene_) choose(world, audio);
  if (playing_ == "ambience_day") call_birds(world, audio);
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

void Ambience::call_birds(World& world, AudioDevice& audio) {
  // Game time: the birds hold their peace while the game is paused.
  const float now = world.time().game();
  if (next_call_ < 0) next_call_ = now + 3 + 6 * next_random();
  if (now < next_call_) return;
  next_call_ = now + 5 + 9 * next_random();
  Camera* view = Camera::main(world);
  if (!view || !make_sound(audio, "bird_call")) return;
  const float bearing = 2 * kPi * next_random(), distance = 30 + 60 * next_random();
  const Vec3 from = view->object().position() +
                    Vec3{std::sin(bearing) * distance, 3 + 4 * next_random(),
                         std::cos(bearing) * distance};
  audio.play_ambient("bird_call", from, 1);
}

void Ambience::choose(World& world, AudioDevice& audio) {
  chosen_ = true;
  next_call_ = -1;
  scene_ = world.active_scene();
  const bool outdoors = world.find_component<Terrain>() != nullptr;
  // The place's hour, as its scenery names it; a scene that names none is at midday.
  const Scenery* scenery = world.find_component<Scenery>();
  const std::string_view wanted =
      outdoors ? ambience_for(scenery ? scenery->time : "midday") : std::string_view{};
  if (wanted == playing_) return;
  audio.stop_loop(loop_);
  // The bed is made the first time a place needs it (some tens of milliseconds), not at start.
  loop_ = !wanted.empty() && make_sound(audio, wanted) ? audio.play_loop(wanted, 1) : 0;
  playing_ = wanted;
}

}  // namespace veldt
