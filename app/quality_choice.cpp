/*
 * Averages the real time of a run of frames once and stores the result as the quality preference;
 * a stored value ends the work at the first call, with nothing timed.
 */
#include "app/quality_choice.h"

#include <cstdio>

#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "game/state/keys.h"

namespace veldt {

void QualityChoice::frame(PrefsStore& prefs, double real_dt) {
  if (done_) return;
  if (prefs.has_key(game::keys::kQuality)) {
    done_ = true;
    return;
  }
  if (++frames_ <= kSettling) return;
  timed_ += real_dt;
  // Frames 31 to 90 are summed, and frame 90 decides.
  if (frames_ < kSettling + kTimed) return;
  const double mean = timed_ / kTimed;
  const bool high = mean <= kBudget;
  prefs.set_int(game::keys::kQuality, high ? 1 : 0);
  char line[96];
  std::snprintf(line, sizeof line, "quality: %s, from a mean frame of %.1f ms on High",
                high ? "High" : "Low", mean * 1000);
  log_line(line);
  done_ = true;
}

}  // namespace veldt
