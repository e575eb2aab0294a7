// The rows of the bullet's hit dispatch are checked against the registered types as they are
// declared: a row naming a missing type or method stops them all.

#include <gtest/gtest.h>

#include "tests/game/shooting/range.h"

namespace veldt::game::testing {
namespace {

using T = HitReaction::Test;

TEST(HitReactions, ARowNamingAMissingTypeOrMethodIsRefusedNamingTheRow) {
  register_range_types();
  struct Case {
    HitReaction row;
    std::string problem;
  };
  const Case cases[] = {
      {{T::Tag, "lion", "Lioncontroller", "Deadlion"}, ""},
      {{T::Tag, "lion", "Lioncontrolr", "Deadlion"},
       "hit reaction (tag \"lion\"): no component type \"Lioncontrolr\""},
      {{T::NameContains, "PIG", "pigmove", "Deadpig"},
       "hit reaction (name containing \"PIG\"): pigmove has no method \"Deadpig\""},
      {{T::Tag, "", "pigmove", "death"},
       "hit reaction (tag \"\"): matches nothing: its text is empty"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_hit_reaction(Registry::global(), c.row), c.problem) << c.row.script;

  const auto before = HitReactions::rows().size();
  auto problems =
      HitReactions::declare(Registry::global(), {{T::Tag, "lion", "Lioncontroller", "Deadlion"},
                                                 {T::Tag, "lion", "Lioncontroller", "Deadlon"}});
  EXPECT_EQ(problems, std::vector<std::string>{
                          "hit reaction (tag \"lion\"): Lioncontroller has no method \"Deadlon\""});
  EXPECT_EQ(HitReactions::rows().size(), before);
}

}  // namespace
}  // namespace veldt::game::testing
