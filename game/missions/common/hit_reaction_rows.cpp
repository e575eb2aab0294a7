// Which script answers a bullet: the rows of the bullet's hit dispatch, by the struck collider's
// tag or its object's name, in the order they are tried. They are checked against the
// registered types when the game starts.

#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "game/shooting/hit_reactions.h"

namespace veldt::game {

std::vector<std::string> declare_mission_hit_reactions(const Registry& registry) {
  using T = HitReaction::Test;
  const std::string kill = "killlevel2";
  return HitReactions::declare(
      registry, {
                    {T::NameContains, "PIG", "pigmove", "death"},
                    {T::NameContains, "CROCODILE", "movecoroc", "death"},
                    {T::Tag, "lion", "Lioncontroller", "Deadlion"},
                    {T::Tag, "lion2", "moveline2", "Deadlion"},
                    {T::Tag, "lion1", "level2lion1controller", "deadline", kill},
                    {T::Tag, "l3", "movelion3", "gethit1", kill},
                    {T::Tag, "l2", "l3movelion2", "gethit1", kill},
                    {T::Tag, "l1", "l3movelion3", "gethit1", kill},
                    {T::Tag, "l33", "l4lion3", "dead", kill},
                    {T::Tag, "l44", "l4lion4", "gethit", kill},
                    {T::Tag, "5l1", "movel1", "gethit1", kill},
                    {T::Tag, "5l2", "movel2", "gethit1", kill},
                    {T::Tag, "5l3", "movel3", "gethit1", kill},
                    {T::Tag, "ins", "l6movelion", "gethit1", kill},
                    {T::Tag, "lion7", "afterzebra", "gethit1", kill},
                    {T::Tag, "zebra", "movezebra", "gethit1", kill},
                    {T::Tag, "z8", "z8move", "gethit1", kill},
                    {T::Tag, "l12", "l12controll", "death", "hamd"},
                    {T::Tag, "L8", "liontowardzebra", "gethit1", kill},
                    // A man is felled by any strike, a hit zone's too.
                    {T::NameContains, "Human", "movewolftowardsplayer", "DeadWolf", "",
                     HitReaction::When::every_strike},
                });
}

}  // namespace veldt::game
