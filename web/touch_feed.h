#pragma once
// Browser touches on the page's canvas, handed to the engine's input between frames with their
// phases. A finger's touch begins and ends in different frames, so a tap shorter than a frame
// (a quick finger, a test's tap) still shows as a press and then a release, as buttons need.

#include <map>
#include <string>
#include <vector>

#include "engine/core/input.h"

namespace veldt {

// A point of the canvas `selector` in CSS pixels from its top left (the browser gives whole
// ones: the middle of the pixel is taken) as a screen point of its drawing buffer.
Vec2 canvas_point(const char* selector, double css_x, double css_y);

class TouchFeed {
 public:
  // Listens to the touches of the canvas element `selector`.
  explicit TouchFeed(std::string selector = "#canvas");
  ~TouchFeed();
  TouchFeed(const TouchFeed&) = delete;
  TouchFeed& operator=(const TouchFeed&) = delete;

  // Hands `input` what arrived since the last call; call once per frame, before the tick.
  // Fingers are numbered from 0, the lowest number not in use, as phones number them.
  void deliver(Input& input);

  // One change of a browser touch, at a screen point of the canvas's drawing buffer.
  void push(long browser_id, Vec2 position, TouchPhase phase);
  const char* selector() const { return selector_.c_str(); }

 private:
  struct Change {
    long browser_id;
    Vec2 position;
    TouchPhase phase;
  };
  int lowest_free_finger() const;

  std::string selector_;
  std::vector<Change> pending_;
  std::map<long, int> fingers_;  // browser touch id -> finger id
};

}  // namespace veldt
