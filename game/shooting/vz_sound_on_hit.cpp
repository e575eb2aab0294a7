/*
 * Plays one random sound from its list when it starts, then keeps the pitch in step with the
 * game's time scale.
 */
#include "game/shooting/vz_sound_on_hit.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/view/audio_source.h"
#include "game/shooting/shot_random.h"

namespace veldt::game {

void Vz_SoundOnHit::start() {
  auto* source = object().get_component<AudioSource>();
  if (!source || Sounds.empty()) return;
  source->pitch = std::max(world().time().time_scale, 0.5f);
  source->play_one_shot(Sounds[size_t(random_range(0, int(Sounds.size())))]);
}

void Vz_SoundOnHit::update() {
  // Slow motion lowers the pitch, but not below half: a scale of 0.2 still gives 0.5.
  if (auto* source = object().get_component<AudioSource>())
    source->pitch = std::max(world().time().time_scale, 0.5f);
}

}  // namespace veldt::game
