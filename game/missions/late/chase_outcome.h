#pragma once
// How a zebra chase has ended so far: each mission's zebra script fails it and its lion's
// script wins it, and each reads the other's flag, so that whichever outcome comes first is
// the only one shown. The flags stand here, beneath both scripts, which keep them under their
// own class-wide names (movezebra::d, afterzebra::s; z8move::f, liontowardzebra::s); a replay
// keeps them under those names too.

#include "engine/core/run_state.h"

namespace veldt::game {

struct ChaseOutcome {
  ChaseOutcome(const char* failed_name, const char* won_name)
      : failed{failed_name, false}, won{won_name, false} {}
  RunValue<bool> failed;
  RunValue<bool> won;
};

inline ChaseOutcome mission7_chase{"movezebra::d", "afterzebra::s"};
inline ChaseOutcome mission8_chase{"z8move::f", "liontowardzebra::s"};

}  // namespace veldt::game
