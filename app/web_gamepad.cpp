#include "app/web_gamepad.h"

#include <emscripten/html5.h>

namespace veldt {

GamepadState sample_page_gamepad() {
  GamepadState pad;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return pad;
  const int count = emscripten_get_num_gamepads();
  for (int i = 0; i < count; ++i) {
    EmscriptenGamepadEvent e;
    if (emscripten_get_gamepad_status(i, &e) != EMSCRIPTEN_RESULT_SUCCESS || !e.connected ||
        e.numAxes < 4 || e.numButtons < 10)
      continue;
    // The standard mapping: axes 0 to 3 are the sticks (y downward), buttons 0 A, 2 X, 6 and
    // 7 the triggers (analog), 9 Start.
    pad.connected = true;
    pad.left_stick = {float(e.axis[0]), float(-e.axis[1])};
    pad.right_stick = {float(e.axis[2]), float(-e.axis[3])};
    pad.left_trigger = float(e.analogButton[6]);
    pad.right_trigger = float(e.analogButton[7]);
    pad.south = e.digitalButton[0];
    pad.west = e.digitalButton[2];
    pad.start = e.digitalButton[9];
    break;
  }
  return pad;
}

}  // namespace veldt
