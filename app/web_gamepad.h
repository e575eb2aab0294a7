#pragma once
// The browser's gamepad (the Gamepad API's first pad in the standard mapping), sampled once a
// frame.

#include "engine/core/gamepad.h"

namespace veldt {

// Not connected when the page sees no pad (a pad shows once a button of it is pressed).
GamepadState sample_page_gamepad();

}  // namespace veldt
