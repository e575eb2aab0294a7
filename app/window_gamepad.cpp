/*
 * Polls GLFW's joystick slots in ascending order and turns the first mapped gamepad that can be
 * read into the engine's stick, trigger and button values.
 */
#include "app/window_gamepad.h"

#include <GLFW/glfw3.h>

namespace veldt {

GamepadState sample_window_gamepad() {
  GamepadState pad;
  for (int joystick = GLFW_JOYSTICK_1; joystick <= GLFW_JOYSTICK_LAST; ++joystick) {
    GLFWgamepadstate state;
    // A mapped joystick whose state can't be read is passed over and the search goes on.
    if (!glfwJoystickIsGamepad(joystick) || !glfwGetGamepadState(joystick, &state)) continue;
    const float* a = state.axes;
    pad.connected = true;
    // GLFW's sticks count y downward, its triggers from -1 (released) to 1.
    pad.left_stick = {a[GLFW_GAMEPAD_AXIS_LEFT_X], -a[GLFW_GAMEPAD_AXIS_LEFT_Y]};
    pad.right_stick = {a[GLFW_GAMEPAD_AXIS_RIGHT_X], -a[GLFW_GAMEPAD_AXIS_RIGHT_Y]};
    // Shifts -1..1 to 0..1: a half-pulled trigger reads 0 and gives 0.5.
    pad.left_trigger = (a[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] + 1) / 2;
    pad.right_trigger = (a[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] + 1) / 2;
    pad.south = state.buttons[GLFW_GAMEPAD_BUTTON_A] == GLFW_PRESS;
    pad.west = state.buttons[GLFW_GAMEPAD_BUTTON_X] == GLFW_PRESS;
    pad.start = state.buttons[GLFW_GAMEPAD_BUTTON_START] == GLFW_PRESS;
    break;
  }
  return pad;
}

}  // namespace veldt
