/*
 * Queues browser touch events as they arrive and replays them into the engine's input when deliver
 * is called. The registered callback gets the feed as its user data, converts each changed point
 * to drawing-buffer pixels and pushes it. Delivery then maps browser ids to small finger numbers,
 * which last from a touch's beginning to its end.
 */
#include "web/touch_feed.h"

#include <emscripten/html5.h>

#include <set>

namespace veldt {

namespace {

TouchPhase phase_of(int event_type) {
  switch (event_type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      return TouchPhase::Began;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      return TouchPhase::Moved;
    case EMSCRIPTEN_EVENT_TOUCHEND:
      return TouchPhase::Ended;
    default:
      return TouchPhase::Canceled;
  }
}

EM_BOOL on_touch(int event_type, const EmscriptenTouchEvent* event, void* user_data) {
  auto* feed = static_cast<TouchFeed*>(user_data);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The event also lists fingers that did not change; they must not take on this event's phase.
    if (!touch.isChanged) continue;
    feed->push(touch.identifier, canvas_point(feed->selector(), touch.targetX, touch.targetY),
               phase_of(event_type));
  }
  return EM_TRUE;  // no emulated mouse events and no page scrolling behind the game
}

void listen(const char* selector, void* user_data, em_touch_callback_func callback) {
  emscripten_set_touchstart_callback(selector, user_data, EM_TRUE, callback);
  emscripten_set_touchmove_callback(selector, user_data, EM_TRUE, callback);
  emscripten_set_touchend_callback(selector, user_data, EM_TRUE, callback);
  emscripten_set_touchcancel_callback(selector, user_data, EM_TRUE, callback);
}

}  // namespace

Vec2 canvas_point(const char* selector, double css_x, double css_y) {
  int width = 0, height = 0;
  double css_width = 1, css_height = 1;
  emscripten_get_canvas_element_size(selector, &width, &height);
  emscripten_get_element_css_size(selector, &css_width, &css_height);
  // On a canvas 800 pixels wide shown at 400 CSS pixels, css_x 10 becomes 10.5 * 800 / 400 = 21.
  return {static_cast<float>((css_x + 0.5) * width / css_width),
          static_cast<float>((css_y + 0.5) * height / css_height)};
}

TouchFeed::TouchFeed(std::string selector) : selector_(std::move(selector)) {
  // The callbacks hold this object's address, so it must stay in place until the destructor
  // unregisters them.
  listen(selector_.c_str(), this, on_touch);
}

TouchFeed::~TouchFeed() {
  listen(selector_.c_str(), nullptr, nullptr);
}

void TouchFeed::push(long browser_id, Vec2 position, TouchPhase phase) {
  pending_.push_back({browser_id, position, phase});
}

int TouchFeed::lowest_free_finger() const {
  std::set<int> used;
  for (const auto& [browser_id, finger] : fingers_) used.insert(finger);
  // With 0 and 2 in use, this stops at 1.
  int finger = 0;
  while (used.count(finger)) ++finger;
  return finger;
}

void TouchFeed::deliver(Input& input) {
  std::set<long> began_now, held_back;
  std::vector<Change> later;
  for (const Change& change : pending_) {
    const bool ends = change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled;
    // An end in the frame of its beginning, and all that follows it, waits for the next frame.
    if (held_back.count(change.browser_id) || (ends && began_now.count(change.browser_id))) {
      // Holding the id keeps its order: began, ended, began in one frame delivers the first and
      // leaves two for the next call.
      held_back.insert(change.browser_id);
      later.push_back(change);
      continue;
    }
    if (change.phase == TouchPhase::Began) {
      began_now.insert(change.browser_id);
      // The right side is evaluated first, so the new map entry does not count itself as a finger
      // in use.
      fingers_[change.browser_id] = lowest_free_finger();
    }
    auto finger = fingers_.find(change.browser_id);
    if (finger == fingers_.end()) continue;  // began before the feed listened
    input.touch(finger->second, change.position, change.phase);
    // Frees the number for the next touch that begins, even later in this loop.
    if (ends) fingers_.erase(finger);
  }
  pending_ = std::move(later);
}

}  // namespace veldt
