#pragma once
// The mouse and keyboard of a desktop browser, fed to the engine's input as the window feeds
// them natively (touches come through web/touch_feed.h). Events arrive between frames.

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

 private:
  const char* selector_;
  Input& input_;
};

}  // namespace veldt
