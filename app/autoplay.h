#pragma once
// `veldt --headless --autoplay`: a bot plays the missions through the real menu, aiming and
// firing through the input path, and reports each mission's outcome, time, shots and kills.

#include <iosfwd>

#include "app/options.h"

namespace veldt {

class Runtime;

int run_autoplay(const CommandLine& command, std::ostream& out, std::ostream& err);

// What one lap of the bot came to.
struct AutoplayLap {
  int played = 0, won = 0, lost = 0;
};
// One lap of the bot in a running game that shows its menu (or is on its way there): missions
// first to last of `command`, and back to the menu; each mission's line goes to `out`. Laps
// one after another keep playing the same game (the soak benchmark).
AutoplayLap autoplay_lap(Runtime& rt, const CommandLine& command, std::ostream& out);

}  // namespace veldt
