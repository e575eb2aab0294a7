#pragma once
// `veldt --headless --autoplay`: a bot plays the missions through the real menu, aiming and
// firing through the input path, and reports each mission's outcome, time, shots and kills.

#include <iosfwd>

#include "app/options.h"

namespace veldt {

int run_autoplay(const CommandLine& command, std::ostream& out, std::ostream& err);

}  // namespace veldt
