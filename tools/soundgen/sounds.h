#pragma once
// The game's sound set: every sound the scripts play by name, each made by its own recipe.

#include <span>
#include <string_view>

#include "tools/soundgen/synth.h"

namespace veldt::soundgen {

// When the game makes a sound: before the first menu (what the menu plays), one a frame after
// the first frame (the rest of what the scripts play), or the first time a scene needs it (the
// ambience, which the menus do without). Nothing is shipped as a file.
enum class Made { at_start, after_first_frame, when_needed };

struct SoundRecipe {
  std::string_view name;
  Samples (*make)();
  float loudness;  // dBFS over the loudest 100 ms (see loudness_db)
  Made made = Made::after_first_frame;
};

std::span<const SoundRecipe> sound_recipes();
// The recipe's sound at its loudness, as the game plays it and the tool writes it.
Samples finished(const SoundRecipe& recipe);

// Recipes, grouped by who makes the noise.
Samples make_shot();
Samples make_bolt();
Samples make_reload();
Samples make_hit();
Samples make_scope();
Samples make_lion_roar();
Samples make_wolf_howl();
Samples make_zebra();
Samples make_cow();
Samples make_sheep();
Samples make_goat();
Samples make_click();
Samples make_ambience_day();
Samples make_ambience_dusk();
Samples make_bird_call();
Samples make_impact_ground();
Samples make_impact_rock();
Samples make_impact_wood();

}  // namespace veldt::soundgen
