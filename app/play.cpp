/*
 * Runs the game in a desktop window. Each turn of the loop polls GLFW, whose callbacks find the
 * shared Session through the window's user pointer and pass input to a watched replay, the host's
 * view or the game. The gamepad is then fed, the frame run, the cursor capture brought into line
 * and the buffers swapped. The session must be attached before the callbacks are set and must
 * outlive the polling.
 */
#include "app/play.h"

#include <GLFW/glfw3.h>

#include <chrono>
#include <cmath>
#include <iostream>

#include "app/desktop_mouse.h"
#include "app/host_view.h"
#include "app/play_loop.h"
#include "app/watch_view.h"
#include "app/window_gamepad.h"
#include "app/sim.h"
#include "engine/scene/scene_library.h"
#include "render/audio/sound_set.h"
#include "render/audio/audio_device.h"

namespace veldt {

namespace {

// The engine's key names for the keys the scripts read.
const char* key_name(int key) {
  switch (key) {
    case GLFW_KEY_W:
      return "w";
    case GLFW_KEY_A:
      return "a";
    case GLFW_KEY_S:
      return "s";
    case GLFW_KEY_D:
      return "d";
    case GLFW_KEY_R:
      return "r";
    case GLFW_KEY_E:
      return "e";
    case GLFW_KEY_Q:
      return "q";
    case GLFW_KEY_Z:
      return "z";
    case GLFW_KEY_1:
      return "1";
    case GLFW_KEY_2:
      return "2";
    case GLFW_KEY_SPACE:
      return "space";
    case GLFW_KEY_LEFT_CONTROL:
      return "left ctrl";
    case GLFW_KEY_LEFT_SHIFT:
      return "left shift";
    case GLFW_KEY_LEFT_ALT:
      return "left alt";
    case GLFW_KEY_ESCAPE:
      return "escape";
    case GLFW_KEY_ENTER:
      return "return";
    case GLFW_KEY_DELETE:
      return "delete";
    case GLFW_KEY_UP:
      return "up";
    case GLFW_KEY_DOWN:
      return "down";
    case GLFW_KEY_LEFT:
      return "left";
    case GLFW_KEY_RIGHT:
      return "right";
    case GLFW_KEY_TAB:
      return "tab";
    default:
      // on_key drops a key without a name, so a script can see a new key only once it is added
      // here.
      return nullptr;
  }
}

// What the callbacks share. `host` may be null and is tested before use, but `loop` is
// dereferenced without a test, so it must be set before events are polled.
struct Session {
  Runtime* runtime;
  SimulatedHost* host;
  DesktopMouse mouse;
  PlayLoop* loop = nullptr;
  bool focused = true;
  // In window coordinates, not framebuffer pixels; on_cursor takes differences from it.
  Vec2 last_cursor{};
  bool fullscreen = false;
  // The window's place and size before fullscreen, to restore on the way back.
  int windowed_x = 0, windowed_y = 0, windowed_w = 1280, windowed_h = 720;
};

Session* session_of(GLFWwindow* w) {
  return static_cast<Session*>(glfwGetWindowUserPointer(w));
}

// Window coordinates to the screen point of the framebuffer (both count from the top left).
Vec2 pixel_of(GLFWwindow* w, double x, double y) {
  int ww, wh, fw, fh;
  glfwGetWindowSize(w, &ww, &wh);
  glfwGetFramebufferSize(w, &fw, &fh);
  // A 1280-wide window with a 2560-wide framebuffer scales by 2, so x 100 becomes 200. A window
  // size of zero falls back to 1 rather than dividing by zero.
  float sx = ww ? float(fw) / ww : 1, sy = wh ? float(fh) / wh : 1;
  return {float(x) * sx, float(y) * sy};
}

void on_key(GLFWwindow* w, int key, int, int action, int) {
  Session* s = session_of(w);
  // Handled before the replay check, so fullscreen can be switched while watching too.
  if (key == GLFW_KEY_F11 && action == GLFW_PRESS) {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!s->fullscreen && monitor) {
      // Must be read before glfwSetWindowMonitor, which replaces the window's position and size.
      glfwGetWindowPos(w, &s->windowed_x, &s->windowed_y);
      glfwGetWindowSize(w, &s->windowed_w, &s->windowed_h);
      const GLFWvidmode* mode = glfwGetVideoMode(monitor);
      glfwSetWindowMonitor(w, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
      s->fullscreen = true;
    } else if (s->fullscreen) {
      glfwSetWindowMonitor(w, nullptr, s->windowed_x, s->windowed_y, s->windowed_w, s->windowed_h,
                           0);
      s->fullscreen = false;
    }
    return;
  }
  if (ReplayWatch* watch = s->loop->watch()) {
    // Each press is one command; releases and auto-repeats of a held key are dropped.
    if (action != GLFW_PRESS) return;
    using Control = ReplayWatch::Control;
    switch (key) {
      case GLFW_KEY_SPACE:
        return watch->control(Control::pause);
      case GLFW_KEY_1:
        return watch->control(Control::slow);
      case GLFW_KEY_2:
        return watch->control(Control::normal);
      case GLFW_KEY_3:
        return watch->control(Control::fast);
      case GLFW_KEY_N:
        return watch->control(Control::next_shot);
      case GLFW_KEY_ESCAPE:
      case GLFW_KEY_BACKSPACE:
        return watch->control(Control::back);
      default:
        return;
    }
  }
  const char* name = key_name(key);
  if (!name) return;
  Input& in = s->runtime->world().input();
  // GLFW's repeat action matches neither line, so a held key gives one key_down until it is
  // released.
  if (action == GLFW_PRESS) in.key_down(name);
  if (action == GLFW_RELEASE) in.key_up(name);
}

// The host's view (a video, a notice) takes the left button first; the rest is the desktop
// mouse's (app/desktop_mouse.h).
void on_mouse_button(GLFWwindow* w, int button, int action, int) {
  Session* s = session_of(w);
  double x, y;
  glfwGetCursorPos(w, &x, &y);
  int fw, fh;
  glfwGetFramebufferSize(w, &fw, &fh);
  Vec2 p = pixel_of(w, x, y);
  // A watched replay takes every click: the waiting game must not see it.
  if (ReplayWatch* watch = s->loop->watch()) {
    if (button == GLFW_MOUSE_BUTTON_LEFT && action == GLFW_PRESS)
      if (auto c = watch_view_tap(p, fw, fh)) watch->control(*c);
    return;
  }
  // Asked only while the mouse is not locked, when the cursor has a meaningful place on the
  // screen.
  if (button == GLFW_MOUSE_BUTTON_LEFT && !s->mouse.locked()) {
    if (action == GLFW_PRESS && s->host && host_view_tap(*s->host, p, fw, fh)) return;
    // Presses on a covering view were taken above; this keeps the left button's releases from the
    // game as well.
    if (s->host && host_view_covers(*s->host)) return;
  }
  const int index = button == GLFW_MOUSE_BUTTON_LEFT    ? 0
                    : button == GLFW_MOUSE_BUTTON_RIGHT ? 1
                    : button == GLFW_MOUSE_BUTTON_MIDDLE ? 2
                                                         : -1;
  // Other buttons arrive as -1. The release is passed on like the press, with the point in
  // framebuffer pixels.
  s->mouse.button(index, action == GLFW_PRESS, p);
  s->last_cursor = {float(x), float(y)};
}

void on_cursor(GLFWwindow* w, double x, double y) {
  Session* s = session_of(w);
  if (s->loop->watch()) {
    // Kept current while watching, so the first movement afterwards is not measured from an old
    // position and does not jerk the view.
    s->last_cursor = {float(x), float(y)};
    return;
  }
  // Screen y grows downward; the view's pitch axis grows upward.
  Vec2 motion{float(x) - s->last_cursor.x, s->last_cursor.y - float(y)};
  // Only after the difference is taken, or every motion would be zero.
  s->last_cursor = {float(x), float(y)};
  // The position goes in framebuffer pixels, the motion in window units: a cursor moving from y
  // 300 to 290 gives a motion of +10.
  s->mouse.moved(pixel_of(w, x, y), motion);
}

// Captures the cursor while the desktop mouse holds it, and frees it in the middle of the
// window when the game gives it back (a pause, a panel, the menu).
void follow_cursor_capture(GLFWwindow* w, Session& s, bool& captured) {
  // Without focus the lock is given up whatever the game wants, so the cursor is free for other
  // windows.
  if (s.focused) s.mouse.follow(s.runtime->world());
  else s.mouse.lost_lock();
  // `captured` is the caller's record of the last mode set, so GLFW is called only on a change.
  if (s.mouse.captured() == captured) return;
  captured = s.mouse.captured();
  glfwSetInputMode(w, GLFW_CURSOR, captured ? GLFW_CURSOR_DISABLED : GLFW_CURSOR_NORMAL);
  if (!captured) {
    int ww, wh;
    glfwGetWindowSize(w, &ww, &wh);
    glfwSetCursorPos(w, ww / 2.0, wh / 2.0);
  }
  // Changing the mode or centring the cursor can move it. Starting again from its present position
  // keeps that jump from reaching the view as motion.
  double x, y;
  glfwGetCursorPos(w, &x, &y);
  s.last_cursor = {float(x), float(y)};
}

void on_scroll(GLFWwindow* w, double, double dy) {
  if (session_of(w)->loop->watch()) return;
  session_of(w)->runtime->world().input().scroll(float(dy));
}

void on_focus(GLFWwindow* w, int focused) {
  // Only recorded here; the main loop acts on it, by hiding the play loop and releasing the mouse.
  session_of(w)->focused = focused != 0;
}

}  // namespace

int run_play(const CommandLine& command, std::ostream& err) {
  using clock = std::chrono::steady_clock;
  // Taken before the runtime is built, so the scene times printed below include its start-up.
  const auto started = clock::now();
  Runtime rt(command.options);
  // Checked before a window is opened, so a mistyped name ends with a message alone.
  if (!command.first_scene.empty() && !rt.scenes().has(command.first_scene)) {
    err << "veldt: --scene: no scene \"" << command.first_scene << "\" in the catalogue\n";
    return 2;
  }
  std::string error;
  auto window =
      render::WindowContext::create("Veldt", 1280, 720, render::GlApi::desktop_gl, &error);
  if (!window) {
    err << "veldt: cannot open a window (" << error << ").\n"
        << "On a machine without a display, use the headless commands:\n"
        << "  veldt --headless --autoplay --missions 1-1 --report out/report.json --screenshots "
           "out/shots\n"
        << "  veldt shot --scene Menu --out menu.png\n"
        << "  veldt sim SCENARIO.json\n";
    return 1;
  }
  auto screen = Screen::create(*window, &error);
  if (!screen) {
    err << "veldt: " << error << "\n";
    return 1;
  }
  AudioDevice audio;
  load_sound_set(audio);
  rt.world().set_audio(&audio);
  PlayLoop loop(rt, *screen, audio, /*host_view=*/true);
  loop.offer_watching();

  rt.world().input().note_mouse();  // texts that name the controls name the mouse's
  Session session{&rt, rt.simulated_host(),
                  DesktopMouse(rt.world().input(),
                               command.finger_mouse ? DesktopMouse::Mode::finger
                                                    : DesktopMouse::Mode::marksman,
                               /*finger_id=*/0),
                  &loop};
  GLFWwindow* w = window->handle();
  glfwSetWindowUserPointer(w, &session);
  glfwSetKeyCallback(w, on_key);
  glfwSetMouseButtonCallback(w, on_mouse_button);
  glfwSetCursorPosCallback(w, on_cursor);
  glfwSetScrollCallback(w, on_scroll);
  glfwSetWindowFocusCallback(w, on_focus);
  // Swaps wait for the display's refresh, which paces the loop.
  glfwSwapInterval(1);

  rt.world().load_scene(command.first_scene.empty() ? "boot" : command.first_scene,
                        World::Opening::skip);
  GamepadFeed gamepad;
  // The steps run on the scene just loaded, before the first drawn frame; a failing code ends the
  // program with that code.
  if (!command.stage.empty())
    if (int code = run_stage(rt, command.stage, std::cout, err); code != 0) return code;
  // Started after loading and staging, so their time is not counted in the first frame's dt.
  auto last = clock::now();
  std::string shown_scene;
  bool cursor_captured = false;
  while (!window->should_close() && !rt.world().quit_requested()) {
    window->poll_events();
    auto now = clock::now();
    // To a tenth of a millisecond: finer is the clock's noise, and a replay keeps such a frame
    // time in a byte or two.
    const double dt = std::round(std::chrono::duration<double>(now - last).count() * 1e4) / 1e4;
    last = now;
    // A window in the background pauses the mission, as a phone app does.
    loop.set_hidden(!session.focused);
    // A watched replay leaves the waiting game without input.
    if (!loop.watch()) gamepad.deliver(sample_window_gamepad(), rt.world().input(), float(dt));
    loop.frame(dt);
    // After the frame, so a pause or panel it opened frees the cursor before the next events are
    // polled.
    follow_cursor_capture(w, session, cursor_captured);
    window->swap_buffers();
    // The time a player waits for each scene's first picture; scripts/bench reads the menu's.
    if (rt.world().active_scene() != shown_scene) {
      // Remembered so that each change of scene prints one line, timed after the swap that shows
      // it.
      shown_scene = rt.world().active_scene();
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - started);
      err << "veldt: scene " << shown_scene << " drawn " << ms.count() << " ms after start\n";
    }
  }
  return 0;
}

}  // namespace veldt
