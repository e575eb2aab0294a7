#pragma once
// The mouse and keyboard of a desktop browser, fed to the engine's input as the window feeds
// them natively (touches come through web/touch_feed.h). The mouse is a desktop mouse
// (app/desktop_mouse.h): locked over the view to aim and fire, a finger on the UI elsewhere.
// The page grants the lock at the next click (browsers want a gesture); a lock the browser
// drops by itself (its Esc) pauses the game as the Esc key does in the window. Events arrive
// between frames.

#include <functional>

#include "app/desktop_mouse.h"

namespace veldt {

class Input;
class ReplayWatch;
class World;

class WebMouseAndKeys {
 public:
  // Listens to the canvas `selector` (mouse) and the page (keys) for `input`.
  WebMouseAndKeys(const char* selector, Input& input, DesktopMouse::Mode mode);
  ~WebMouseAndKeys();
  WebMouseAndKeys(const WebMouseAndKeys&) = delete;
  WebMouseAndKeys& operator=(const WebMouseAndKeys&) = delete;

  // After each game frame: asks the page for the lock while the game wants it.
  void follow(World& world);

  // While a replay is watched (the hook gives it), keys and clicks control it and reach no game.
  void set_watch_hook(std::function<ReplayWatch*()> watching) { watching_ = std::move(watching); }
  ReplayWatch* watching() const { return watching_ ? watching_() : nullptr; }

  const char* selector() const { return selector_; }
  Input& input() { return input_; }
  DesktopMouse& mouse() { return mouse_; }
  bool page_locked = false;  // the browser holds the pointer for the canvas

 private:
  const char* selector_;
  Input& input_;
  DesktopMouse mouse_;
  bool asked_ = false;
  std::function<ReplayWatch*()> watching_;
};

}  // namespace veldt
