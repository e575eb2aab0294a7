// The generated sound set is balanced by loudness, never clips, and the shot is the strongest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/soundgen/sounds.h"

namespace veldt::soundgen {
namespace {

float peak(const Samples& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

TEST(SoundSet, EachSoundHasItsLoudnessUnderTheCeilingAndTheShotIsStrongest) {
  float shot = 0, loudest_other = -200;
  for (const SoundRecipe& recipe : sound_recipes()) {
    const Samples s = finished(recipe);
    EXPECT_NEAR(loudness_db(s), recipe.loudness, 0.1f) << recipe.name;
    EXPECT_LE(peak(s), kPeakCeiling) << recipe.name;
    if (recipe.name == "shot")
      shot = loudness_db(s);
    else
      loudest_other = std::max(loudest_other, loudness_db(s));
  }
  EXPECT_GT(shot, loudest_other + 3);
}

TEST(SoundSet, EachSoundMadeInSlicesIsTheSoundMadeInOneGo) {
  for (const SoundRecipe& recipe : sound_recipes()) {
    Plan plan;
    plan_finished(plan, recipe);
    int slices = 1;
    while (!plan.run(997)) ++slices;
    EXPECT_TRUE(plan.samples() == finished(recipe)) << recipe.name << " in " << slices << " slices";
  }
}

TEST(SoundSet, LoudnessIsThatOfTheLoudestTenthOfASecond) {
  Samples s(size_t(samples_for(1.0f)), 0.0f);
  // A full-scale square burst of 0.1 s in a second of silence reads 0 dB, not -10.
  for (int i = 0; i < samples_for(0.1f); ++i) s[size_t(samples_for(0.5f) + i)] = i % 2 ? 1 : -1;
  EXPECT_NEAR(loudness_db(s), 0, 0.01f);
  EXPECT_LE(loudness_db(Samples(100, 0.0f)), -200);
}

}  // namespace
}  // namespace veldt::soundgen
