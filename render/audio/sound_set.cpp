#include "render/audio/sound_set.h"

#include "render/audio/audio_device.h"
#include "tools/soundgen/sounds.h"
#include "tools/soundgen/wav_writer.h"

namespace veldt {

namespace {

bool make(AudioDevice& audio, const soundgen::SoundRecipe& recipe) {
  soundgen::Samples samples = recipe.make();
  soundgen::finish(samples, recipe.loudness);
  return audio.add_sound(recipe.name, soundgen::pcm16(samples), soundgen::kSampleRate);
}

}  // namespace

int load_sound_set(AudioDevice& audio, const std::filesystem::path& folder) {
  int loaded = audio.load_folder(folder);
  if (!audio.is_open()) return loaded;
  for (const soundgen::SoundRecipe& recipe : soundgen::sound_recipes()) {
    if (recipe.made == soundgen::Made::at_start) loaded += make(audio, recipe);
  }
  return loaded;
}

bool make_sound(AudioDevice& audio, std::string_view name) {
  if (!audio.is_open() || audio.has_sound(name)) return audio.has_sound(name);
  for (const soundgen::SoundRecipe& recipe : soundgen::sound_recipes()) {
    if (recipe.name == name) return make(audio, recipe);
  }
  return false;
}

}  // namespace veldt
