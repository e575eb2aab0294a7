#include "tools/soundgen/sounds.h"

namespace veldt::soundgen {

std::span<const SoundRecipe> sound_recipes() {
  static const SoundRecipe recipes[] = {
      {"shot", make_shot},
      {"bolt", make_bolt},
      {"reload", make_reload},
      {"hit", make_hit},
      {"scope", make_scope},
      {"lion_roar", make_lion_roar},
      {"wolf_howl", make_wolf_howl},
      {"zebra", make_zebra},
      {"cow", make_cow},
      {"sheep", make_sheep},
      {"goat", make_goat},
      {"click", make_click},
  };
  return recipes;
}

}  // namespace veldt::soundgen
