#pragma once
// The game's sound set: every sound the scripts play by name, each made by its own recipe.

#include <span>
#include <string_view>

#include "tools/soundgen/plan.h"
#include "tools/soundgen/synth.h"

namespace veldt::soundgen {

// When the game makes a sound: before the first menu (what the menu plays), in slices over the
// frames after the first (the rest of what the scripts play), or once a scene needs it (the
// ambience, in slices too). Nothing is shipped as a file.
enum class Made { at_start, after_first_frame, when_needed };

struct SoundRecipe {
  std::string_view name;
  void (*plan)(Plan&);  // the steps that make it
  float loudness;  // dBFS over the loudest 100 ms (see loudness_db)
  Made made = Made::after_first_frame;
};

std::span<const SoundRecipe> sound_recipes();
// The steps of the recipe's sound at its loudness, as the game plays it and the tool writes it,
// whether they run in one go or a slice at a time.
void plan_finished(Plan& plan, const SoundRecipe& recipe);
Samples finished(const SoundRecipe& recipe);

// A short recipe made in one step.
template <Samples (*make)()>
void whole(Plan& plan) {
  plan.once([&plan] { plan.samples() = make(); });
}

// Recipes, grouped by who makes the noise. The long ones are planned in steps over their
// samples, so no slice of one holds a frame up.
void make_shot(Plan& plan);
void make_bolt(Plan& plan);
void make_reload(Plan& plan);
Samples make_hit();
Samples make_scope();
void make_lion_roar(Plan& plan);
void make_wolf_howl(Plan& plan);
void make_zebra(Plan& plan);
void make_cow(Plan& plan);
void make_sheep(Plan& plan);
void make_goat(Plan& plan);
Samples make_click();
void make_ambience_day(Plan& plan);
void make_ambience_dusk(Plan& plan);
Samples make_bird_call();
Samples make_impact_ground();
Samples make_impact_rock();
Samples make_impact_wood();

}  // namespace veldt::soundgen
