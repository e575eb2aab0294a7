#pragma once
// `veldt`: the game in a window, with the mouse and keyboard (and sound).

#include <iosfwd>

#include "app/options.h"

namespace veldt {

int run_play(const CommandLine& command, std::ostream& err);

}  // namespace veldt
