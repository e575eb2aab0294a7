#include "render/audio/sound_set.h"

#include "render/audio/audio_device.h"
#include "tools/soundgen/plan.h"
#include "tools/soundgen/sounds.h"
#include "tools/soundgen/wav_writer.h"

namespace veldt {

namespace {

bool add(AudioDevice& audio, const soundgen::SoundRecipe& recipe, const soundgen::Samples& s) {
  return audio.add_sound(recipe.name, soundgen::pcm16(s), soundgen::kSampleRate);
}

bool make(AudioDevice& audio, const soundgen::SoundRecipe& recipe) {
  return add(audio, recipe, soundgen::finished(recipe));
}

}  // namespace

int load_sound_set(AudioDevice& audio) {
  if (!audio.is_open()) return 0;
  audio.make_missing_with([&audio](std::string_view name) { return make_sound(audio, name); });
  int made = 0;
  for (const soundgen::SoundRecipe& recipe : soundgen::sound_recipes()) {
    if (recipe.made == soundgen::Made::at_start) made += make(audio, recipe);
  }
  return made;
}

LaterSounds::LaterSounds() = default;
LaterSounds::~LaterSounds() = default;

bool LaterSounds::make_some(AudioDevice& audio, size_t samples) {
  const auto recipes = soundgen::sound_recipes();
  if (!audio.is_open()) next_ = recipes.size();
  for (; next_ < recipes.size(); ++next_) {
    const soundgen::SoundRecipe& recipe = recipes[next_];
    if (recipe.made != soundgen::Made::after_first_frame || audio.has_sound(recipe.name)) {
      plan_.reset();  // played meanwhile, so made on the spot: this one is not needed
      continue;
    }
    if (!plan_) {
      plan_ = std::make_unique<soundgen::Plan>();
      soundgen::plan_finished(*plan_, recipe);
    }
    if (!plan_->run(samples)) return true;
    add(audio, recipe, plan_->samples());
    plan_.reset();
    samples = 0;  // the budget went on this one; the next starts at the next call
  }
  return false;
}

bool make_sound(AudioDevice& audio, std::string_view name) {
  if (!audio.is_open() || audio.has_sound(name)) return audio.has_sound(name);
  for (const soundgen::SoundRecipe& recipe : soundgen::sound_recipes()) {
    if (recipe.name == name) return make(audio, recipe);
  }
  return false;
}

}  // namespace veldt
