/*
 * Renders soundgen's recipes to 16-bit PCM and registers them with the audio device by recipe
 * name. A sound comes in whole at start, whole on demand, or in slices through LaterSounds, and
 * each route ends in add(). The last two ask the device first, so what one has finished the other
 * does not make again. LaterSounds serves its wanted queue before its walk through the recipe
 * table.
 */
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
  // The callback keeps a reference to the device, which must stay valid for as long as it can be
  // called.
  audio.make_missing_with([&audio](std::string_view name) { return make_sound(audio, name); });
  int made = 0;
  for (const soundgen::SoundRecipe& recipe : soundgen::sound_recipes()) {
    if (recipe.made == soundgen::Made::at_start) made += make(audio, recipe);
  }
  return made;
}

LaterSounds::LaterSounds() = default;
LaterSounds::~LaterSounds() = default;

void LaterSounds::want(std::string_view name) {
  const auto recipes = soundgen::sound_recipes();
  for (size_t i = 0; i < recipes.size(); ++i) {
    if (recipes[i].name != name) continue;
    for (const Making& waiting : wanted_) {
      // Already queued: it keeps its place and the plan it may have begun.
      if (waiting.recipe == i) return;
    }
    wanted_.push_back(Making{i, {}});
  }
}

bool LaterSounds::make_some(AudioDevice& audio, size_t samples) {
  const auto recipes = soundgen::sound_recipes();
  if (!audio.is_open()) {
    wanted_.clear();
    // Past the end, so the walk stays finished even if the device opens later.
    listed_.recipe = recipes.size();
    return false;
  }
  if (make_wanted(audio, samples)) return true;
  // Index and plan change together, since the plan belongs to that recipe; returning from the body
  // keeps both, so the next call resumes there.
  for (; listed_.recipe < recipes.size(); ++listed_.recipe, listed_.plan.reset()) {
    if (recipes[listed_.recipe].made != soundgen::Made::after_first_frame) continue;
    if (!go_on(listed_, audio, samples)) return true;
    samples = 0;  // the budget went on this one; the next starts at the next call
  }
  return false;
}

bool LaterSounds::make_wanted(AudioDevice& audio, size_t samples) {
  if (wanted_.empty() || !audio.is_open()) return false;
  if (go_on(wanted_.front(), audio, samples)) wanted_.pop_front();
  return true;
}

bool LaterSounds::go_on(Making& making, AudioDevice& audio, size_t samples) {
  const soundgen::SoundRecipe& recipe = soundgen::sound_recipes()[making.recipe];
  if (audio.has_sound(recipe.name)) return true;  // played meanwhile, so made on the spot
  if (!making.plan) {
    making.plan = std::make_unique<soundgen::Plan>();
    soundgen::plan_finished(*making.plan, recipe);
  }
  if (!making.plan->run(samples)) return false;
  add(audio, recipe, making.plan->samples());
  return true;
}

bool make_sound(AudioDevice& audio, std::string_view name) {
  if (!audio.is_open() || audio.has_sound(name)) return audio.has_sound(name);
  for (const soundgen::SoundRecipe& recipe : soundgen::sound_recipes()) {
    if (recipe.name == name) return make(audio, recipe);
  }
  return false;
}

}  // namespace veldt
