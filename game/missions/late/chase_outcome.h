#pragma once
// How a zebra chase has ended so far: each mission's zebra script fails it and its lion's
// script wins it, and each reads the other's flag, so that whichever outcome comes first is
// the only one shown. The flags stand here, beneath both scripts, which keep them under their
// own class-wide names (movezebra::d, afterzebra::s; z8move::f, liontowardzebra::s).

#include "engine/core/run_state.h"

namespace veldt::game {

struct ChaseOutcome {
  RunValue<bool> failed{false};
  RunValue<bool> won{false};
};

inline ChaseOutcome mission7_chase;
inline ChaseOutcome mission8_chase;

}  // namespace veldt::game
