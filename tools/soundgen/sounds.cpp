#include "tools/soundgen/sounds.h"

namespace veldt::soundgen {

std::span<const SoundRecipe> sound_recipes() {
  // Balanced by loudness: the shot strongest, then the hit and the lion close by, the other
  // animals at a distance, the rifle's handling, the interface, and the savanna's own sound
  // (looped under everything) quietest.
  static const SoundRecipe recipes[] = {
      {"shot", make_shot, -6},
      {"hit", whole<make_hit>, -10},
      {"impact_rock", whole<make_impact_rock>, -13},
      {"impact_wood", whole<make_impact_wood>, -14},
      {"impact_ground", whole<make_impact_ground>, -15},
      {"lion_roar", make_lion_roar, -10},
      {"wolf_howl", make_wolf_howl, -14},
      {"zebra", make_zebra, -15},
      {"cow", make_cow, -16},
      {"sheep", make_sheep, -16},
      {"goat", make_goat, -16},
      {"bolt", make_bolt, -18},
      {"reload", make_reload, -19},
      {"scope", whole<make_scope>, -21},
      {"click", whole<make_click>, -23, Made::at_start},
      {"bird_call", whole<make_bird_call>, -22, Made::when_needed},
      {"ambience_day", make_ambience_day, -30, Made::when_needed},
      {"ambience_dusk", make_ambience_dusk, -31, Made::when_needed},
  };
  return recipes;
}

void plan_finished(Plan& plan, const SoundRecipe& recipe) {
  recipe.plan(plan);
  finish(plan, recipe.loudness);
}

Samples finished(const SoundRecipe& recipe) {
  Plan plan;
  plan_finished(plan, recipe);
  plan.run(SIZE_MAX);
  return std::move(plan.samples());
}

}  // namespace veldt::soundgen
