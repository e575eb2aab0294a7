#include "render/audio/sound_set.h"

#include "render/audio/audio_device.h"
#include "tools/soundgen/sounds.h"
#include "tools/soundgen/wav_writer.h"

namespace veldt {

int load_sound_set(AudioDevice& audio, const std::filesystem::path& folder) {
  int loaded = audio.load_folder(folder);
  if (!audio.is_open()) return loaded;
  for (const soundgen::SoundRecipe& recipe : soundgen::sound_recipes()) {
    if (!recipe.at_load) continue;
    soundgen::Samples samples = recipe.make();
    soundgen::finish(samples, recipe.loudness);
    loaded += audio.add_sound(recipe.name, soundgen::pcm16(samples), soundgen::kSampleRate);
  }
  return loaded;
}

}  // namespace veldt
