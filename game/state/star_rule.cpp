#include "game/state/star_rule.h"

#include <cmath>

#include "game/state/keys.h"
#include "game/state/missions.h"

namespace veldt::game {


int accuracy_percent(int shots, int hits) {
  return shots > 0 ? int(std::lround(100.0 * hits / shots)) : 0;
}

float par_seconds(int mission) {
  const MissionRecord* record = missions().by_number(mission);
  return record ? float(record->par) : 0;
}

int stars_for(const AttemptResult& a, float par) {
  if (!a.won) return 0;
  if (a.shots == 0) return 1;  // nothing to judge the aim by
  if (a.hits == a.shots && (par <= 0 || a.seconds <= par)) return 3;
  // Compared in whole numbers, so 3 of 5 is exactly 60 %.
  return a.hits * 100 >= kTwoStarAccuracy * a.shots ? 2 : 1;
}

std::string star_row(int stars) {
  std::string row;
  for (int i = 0; i < kMaxStars; ++i) row += i < stars ? "★" : "☆";
  return row;
}

BestResult read_best(const PrefsStore& prefs, int mission) {
  return {prefs.get_int(keys::BestStars(mission)), prefs.get_int(keys::BestTime(mission)),
          prefs.get_int(keys::BestAccuracy(mission))};
}

bool record_best(PrefsStore& prefs, int mission, const AttemptResult& won) {
  const BestResult best = read_best(prefs, mission);
  const int stars = stars_for(won, par_seconds(mission));
  const int centiseconds = int(std::lround(won.seconds * 100));
  const int accuracy = accuracy_percent(won.shots, won.hits);
  const bool first = best.stars == 0;
  bool better = false;
  // Stars last: a kill between the writes leaves a best that was never won unrecorded, not a
  // star count without its time.
  if (first || centiseconds < best.centiseconds) {
    prefs.set_int(keys::BestTime(mission), centiseconds);
    better = true;
  }
  if (first || accuracy > best.accuracy) {
    prefs.set_int(keys::BestAccuracy(mission), accuracy);
    better = true;
  }
  if (stars > best.stars) {
    prefs.set_int(keys::BestStars(mission), stars);
    better = true;
  }
  return better;
}

int total_stars(const PrefsStore& prefs) {
  int total = 0;
  for (const MissionRecord& m : missions().all()) total += prefs.get_int(keys::BestStars(m.number));
  return total;
}

}  // namespace veldt::game
