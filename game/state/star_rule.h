#pragma once
// Stars for a mission won, and the best result of each mission in the preference store.
// The rule, as the success panel tells it: one star for the win, two when at least 60 % of the
// shots struck an animal, three when every shot did and (where the mission has a par time, its
// record's "par") the mission was won within it. Survival missions have no par.

#include <string>

#include "engine/prefs/prefs_store.h"

namespace veldt::game {

constexpr int kMaxStars = 3;
constexpr int kTwoStarAccuracy = 60;  // per cent

// What an attempt came to, as the stars need it.
struct AttemptResult {
  bool won = false;
  int shots = 0;
  int hits = 0;  // shots that struck an animal
  float seconds = 0;
};

// Whole per cent of shots that struck, 0 without a shot.
int accuracy_percent(int shots, int hits);
// The mission's par time in seconds for the third star (its record's); 0 for none.
float par_seconds(int mission);
// 0 for an attempt lost; 1 to 3 for one won.
int stars_for(const AttemptResult& attempt, float par);
// Three marks, filled for the stars won: "★★☆".
std::string star_row(int stars);

struct BestResult {
  int stars = 0;         // 0: never won
  int centiseconds = 0;  // the fastest win
  int accuracy = 0;      // the most accurate win, per cent
};

BestResult read_best(const PrefsStore& prefs, int mission);
// Keeps what the win improves (each of stars, time and accuracy on its own); true when any
// of them improved, the first win included.
bool record_best(PrefsStore& prefs, int mission, const AttemptResult& won);
// The stars of every mission's best, added up.
int total_stars(const PrefsStore& prefs);

}  // namespace veldt::game
