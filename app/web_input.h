#pragma once
// The mouse and keyboard of a desktop browser, fed to the engine's input as the window feeds
// them natively (touches come through web/touch_feed.h): the left button is a finger (it
// presses the buttons and drags in the touch areas), the right button held turns the view.
// Events arrive between frames.

namespace veldt {

class Input;

class WebMouseAndKeys {
 public:
  // Listens to the canvas `selector` (mouse) and the page (keys) for `input`.
  WebMouseAndKeys(const char* selector, Input& input);
  ~WebMouseAndKeys();
  WebMouseAndKeys(const WebMouseAndKeys&) = delete;
  WebMouseAndKeys& operator=(const WebMouseAndKeys&) = delete;

  const char* selector() const { return selector_; }
  Input& input() { return input_; }
  bool finger_down = false;  // the left button is held
  bool looking = false;      // the right button is held

 private:
  const char* selector_;
  Input& input_;
};

}  // namespace veldt
