#pragma once
// The window's gamepad: the first joystick that GLFW maps as a gamepad, sampled once a frame.

#include "engine/core/gamepad.h"

namespace veldt {

// Not connected when no mapped gamepad is plugged in. Call after glfwInit.
GamepadState sample_window_gamepad();

}  // namespace veldt
