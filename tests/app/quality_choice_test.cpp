/*
 * Feeds frame times to a QualityChoice and reads the "quality" value it leaves in the preferences.
 */
#include "app/quality_choice.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs_store.h"

namespace veldt {
namespace {

// The last timed frame is fed apart from the others, so the key can be seen missing just before
// it. A result of -1 would mean that nothing was stored.
int chosen_after(double frame_seconds, double settling_seconds = 0.2) {
  auto prefs = PrefsStore::open_in_memory();
  QualityChoice choice;
  for (int i = 0; i < QualityChoice::kSettling; ++i) choice.frame(*prefs, settling_seconds);
  for (int i = 0; i + 1 < QualityChoice::kTimed; ++i) choice.frame(*prefs, frame_seconds);
  EXPECT_FALSE(prefs->has_key("quality")) << "chosen before its last timed frame";
  choice.frame(*prefs, frame_seconds);
  return prefs->get_int("quality", -1);
}

// Slow first frames (shader builds, loading) are not held against the machine.
TEST(QualityChoice, AFirstStartStoresHighWithinTheFrameBudgetAndLowBeyondIt) {
  // 1/41 s is about 24.4 ms and 1/39 s about 25.6 ms, so these two rows hold the budget's limit
  // between them.
  EXPECT_EQ(chosen_after(1 / 60.0), 1);
  EXPECT_EQ(chosen_after(1 / 41.0), 1);
  EXPECT_EQ(chosen_after(1 / 39.0), 0);
  EXPECT_EQ(chosen_after(1 / 12.0, 0), 0);
}

TEST(QualityChoice, AStoredChoiceIsNeverChanged) {
  auto prefs = PrefsStore::open_in_memory();
  prefs->set_int("quality", 1);
  QualityChoice choice;
  for (int i = 0; i < 200; ++i) choice.frame(*prefs, 0.2);
  EXPECT_EQ(prefs->get_int("quality"), 1);
}

}  // namespace
}  // namespace veldt
