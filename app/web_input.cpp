#include "app/web_input.h"

#include <emscripten/html5.h>

#include <cstring>
#include <optional>

#include "app/replay_watch.h"
#include "app/watch_view.h"
#include "engine/core/input.h"
#include "web/page.h"
#include "web/touch_feed.h"

namespace veldt {

namespace {

// The engine's names for the keys the scripts read, by the browser's KeyboardEvent.code.
const char* key_name(const char* code) {
  static const struct {
    const char* code;
    const char* name;
  } keys[] = {{"KeyW", "w"},
              {"KeyA", "a"},
              {"KeyS", "s"},
              {"KeyD", "d"},
              {"KeyR", "r"},
              {"KeyE", "e"},
              {"KeyQ", "q"},
              {"KeyZ", "z"},
              {"Digit1", "1"},
              {"Digit2", "2"},
              {"Space", "space"},
              {"ControlLeft", "left ctrl"},
              {"ShiftLeft", "left shift"},
              {"AltLeft", "left alt"},
              {"Escape", "escape"},
              {"Enter", "return"},
              {"ArrowUp", "up"},
              {"ArrowDown", "down"},
              {"ArrowLeft", "left"},
              {"ArrowRight", "right"},
              {"Tab", "tab"}};
  for (const auto& key : keys)
    if (std::strcmp(code, key.code) == 0) return key.name;
  return nullptr;
}

// The watch bar's keys, as the window has them.
std::optional<ReplayWatch::Control> watch_key(const char* code) {
  using Control = ReplayWatch::Control;
  static const struct {
    const char* code;
    Control control;
  } keys[] = {{"Space", Control::pause},      {"Digit1", Control::slow},
              {"Digit2", Control::normal},    {"Digit3", Control::fast},
              {"KeyN", Control::next_shot},   {"Escape", Control::back},
              {"Backspace", Control::back}};
  for (const auto& key : keys)
    if (std::strcmp(code, key.code) == 0) return key.control;
  return std::nullopt;
}

EM_BOOL on_key(int event_type, const EmscriptenKeyboardEvent* event, void* user_data) {
  if (ReplayWatch* watch = static_cast<WebMouseAndKeys*>(user_data)->watching()) {
    auto control = watch_key(event->code);
    if (!control) return EM_FALSE;
    if (event_type == EMSCRIPTEN_EVENT_KEYDOWN && !event->repeat) watch->control(*control);
    return EM_TRUE;
  }
  const char* name = key_name(event->code);
  if (!name) return EM_FALSE;  // the browser keeps its own keys (reload, developer tools)
  Input& input = static_cast<WebMouseAndKeys*>(user_data)->input();
  if (event_type == EMSCRIPTEN_EVENT_KEYDOWN) {
    if (!event->repeat) input.key_down(name);
  } else {
    input.key_up(name);
  }
  return EM_TRUE;
}

// The finger the left button stands for, clear of the ids the touch feed gives real fingers.
constexpr int kMouseFinger = 10;

EM_BOOL on_mouse(int event_type, const EmscriptenMouseEvent* event, void* user_data) {
  auto* self = static_cast<WebMouseAndKeys*>(user_data);
  const Vec2 at = canvas_point(self->selector(), event->targetX, event->targetY);
  if (ReplayWatch* watch = self->watching()) {
    // A left click on the bar; nothing of the mouse reaches the waiting game.
    if (event_type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) {
      int width = 0, height = 0;
      emscripten_get_canvas_element_size(self->selector(), &width, &height);
      if (auto c = watch_view_tap(at, width, height)) watch->control(*c);
    }
    return EM_TRUE;
  }
  if (event_type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    // Upwards positive, as in the window.
    self->mouse().moved(at, {static_cast<float>(event->movementX),
                             static_cast<float>(-event->movementY)});
    return EM_TRUE;
  }
  if (event_type != EMSCRIPTEN_EVENT_MOUSEDOWN && event_type != EMSCRIPTEN_EVENT_MOUSEUP)
    return EM_FALSE;
  // Browser buttons: 0 left, 1 middle, 2 right; the engine's: 0 left, 1 right, 2 middle.
  const int button = event->button == 1 ? 2 : event->button == 2 ? 1 : event->button;
  self->mouse().button(button, event_type == EMSCRIPTEN_EVENT_MOUSEDOWN, at);
  return EM_TRUE;
}

EM_BOOL on_pointer_lock(int, const EmscriptenPointerlockChangeEvent* event, void* user_data) {
  auto* self = static_cast<WebMouseAndKeys*>(user_data);
  const bool was = self->page_locked;
  self->page_locked = event->isActive != 0;
  // The browser let go by itself (its Esc, which the page never sees as a key) while the game
  // still aimed: that is the player's pause.
  if (was && !self->page_locked && self->mouse().locked()) self->input().press_key("escape");
  return EM_TRUE;
}

EM_BOOL on_wheel(int, const EmscriptenWheelEvent* event, void* user_data) {
  if (static_cast<WebMouseAndKeys*>(user_data)->watching()) return EM_TRUE;
  // One notch of a wheel is about 100 CSS pixels of scroll; up is positive for the engine.
  static_cast<WebMouseAndKeys*>(user_data)->input().scroll(
      static_cast<float>(-event->deltaY / 100.0));
  return EM_TRUE;
}

void listen(const char* selector, void* self, bool on) {
  em_mouse_callback_func mouse = on ? on_mouse : nullptr;
  em_key_callback_func key = on ? on_key : nullptr;
  emscripten_set_mousedown_callback(selector, self, EM_TRUE, mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_TRUE, mouse);
  emscripten_set_mousemove_callback(selector, self, EM_TRUE, mouse);
  emscripten_set_wheel_callback(selector, self, EM_TRUE, on ? on_wheel : nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_TRUE, key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_TRUE, key);
  emscripten_set_pointerlockchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_TRUE,
                                            on ? on_pointer_lock : nullptr);
}

}  // namespace

WebMouseAndKeys::WebMouseAndKeys(const char* selector, Input& input, DesktopMouse::Mode mode)
    : selector_(selector), input_(input), mouse_(input, mode, kMouseFinger) {
  listen(selector_, this, true);
}

void WebMouseAndKeys::follow(World& world) {
  const bool want = mouse_.follow(world);
  if (want == asked_) return;
  asked_ = want;
  veldt_page_want_pointer_lock(want ? 1 : 0);
}

WebMouseAndKeys::~WebMouseAndKeys() {
  listen(selector_, this, false);
}

}  // namespace veldt
