// Stars for a mission won, and the best results kept in the preference store.

#include <gtest/gtest.h>

#include "game/state/star_rule.h"
#include "tests/support/shipped_mission.h"
#include "tests/support/temp_folder.h"

namespace veldt::game {
namespace {

TEST(StarRule, StarsByAccuracyEveryShotAndPar) {
  struct Case {
    const char* what;
    AttemptResult attempt;
    float par;
    int stars;
  };
  const Case cases[] = {
      {"a loss earns nothing, however well shot", {false, 2, 2, 5}, 15, 0},
      {"a win without a shot: nothing to judge the aim by", {true, 0, 0, 30}, 0, 1},
      {"a win below 60 %", {true, 5, 2, 10}, 15, 1},
      {"exactly 60 % is two stars", {true, 5, 3, 10}, 15, 2},
      {"every shot a hit but over par", {true, 2, 2, 15.5f}, 15, 2},
      {"every shot a hit on par", {true, 2, 2, 15}, 15, 3},
      {"every shot a hit, no par (a survival mission)", {true, 40, 40, 81}, 0, 3},
      {"one miss in many keeps two", {true, 40, 39, 60}, 0, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(stars_for(c.attempt, c.par), c.stars) << c.what;
}

TEST(StarRule, ParComesFromTheMissionRecord) {
  Runtime shipped{shipped_options()};  // the shipped mission records
  EXPECT_EQ(par_seconds(1), 15);
  EXPECT_EQ(par_seconds(6), 0);   // survived at the line
  EXPECT_EQ(par_seconds(13), 0);  // no such mission
  EXPECT_EQ(accuracy_percent(3, 2), 67);
  EXPECT_EQ(accuracy_percent(0, 0), 0);
}

TEST(BestResults, EachOfStarsTimeAndAccuracyKeepsItsBestAndSurvivesARestart) {
  Runtime shipped{shipped_options()};  // the shipped mission records
  test_support::TempFolder folder;
  {
    auto prefs = PrefsStore::open(folder.path());
    EXPECT_TRUE(record_best(*prefs, 3, {true, 4, 2, 30}));    // the first win: 1 star
    EXPECT_FALSE(record_best(*prefs, 3, {true, 4, 2, 31}));   // no better in anything
    EXPECT_TRUE(record_best(*prefs, 3, {true, 5, 5, 33}));    // 3 stars, 100 %, slower
    EXPECT_TRUE(record_best(*prefs, 3, {true, 3, 1, 20.5f})); // faster only
    EXPECT_TRUE(record_best(*prefs, 1, {true, 1, 1, 9}));
  }
  auto reopened = PrefsStore::open(folder.path());
  BestResult best = read_best(*reopened, 3);
  EXPECT_EQ(best.stars, 3);
  EXPECT_EQ(best.centiseconds, 2050);
  EXPECT_EQ(best.accuracy, 100);
  EXPECT_EQ(total_stars(*reopened), 6);
  EXPECT_EQ(read_best(*reopened, 2).stars, 0);  // never won
  // Our keys only: the progress keys are left alone.
  EXPECT_FALSE(reopened->has_key("Selection"));
  EXPECT_EQ(reopened->get_int("best_stars_3"), 3);
}

}  // namespace
}  // namespace veldt::game
