/*
 * Moves an object along a list of points, spending speed times frame time as a distance budget on
 * each update. awake turns the loop text into mode_, advance chooses the next target_index by that
 * mode, and update walks from point to point until the budget is used up. When advance reports the
 * end of a once route, finished_ stops further movement until restart clears it.
 */
#include "engine/anim/path_mover.h"

#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt {

void PathMover::describe(Describe<PathMover>& d) {
  d.field("points", &PathMover::points)
      .field("speed", &PathMover::speed)
      .field("loop", &PathMover::loop)
      .field("orient_to_path", &PathMover::orient_to_path)
      .field("onComplete", &PathMover::onComplete)
      .field("target_index", &PathMover::target_index)
      .field("moving", &PathMover::moving)
      .method("restart", &PathMover::restart);
}

void PathMover::awake() {
  if (loop == "loop") {
    mode_ = Mode::Loop;
  } else if (loop == "ping_pong") {
    mode_ = Mode::PingPong;
  } else if (loop != "once") {
    log_line("PathMover on " + object().path() + ": loop \"" + loop +
             "\" is not once, loop or ping_pong; running once");
  }
}

void PathMover::on_enable() {
  moving = !finished_ && !points.empty();
}
void PathMover::on_disable() {
  moving = false;
}

void PathMover::restart() {
  target_index = 0;
  backward_ = false;
  finished_ = false;
  moving = is_active_and_enabled() && !points.empty();
}

// Steps to the next point; false at the end of a "once" route.
bool PathMover::advance() {
  int n = int(points.size());
  switch (mode_) {
    case Mode::Once:
      if (target_index + 1 >= n) return false;
      ++target_index;
      return true;
    case Mode::Loop:
      target_index = (target_index + 1) % n;
      return true;
    case Mode::PingPong:
      if (n == 1) return true;
      // Turns round at either end before stepping, so three points are headed for in the order 0,
      // 1, 2, 1, 0, 1.
      if (backward_ ? target_index == 0 : target_index == n - 1) backward_ = !backward_;
      target_index += backward_ ? -1 : 1;
      return true;
  }
  return false;
}

void PathMover::update() {
  if (points.empty() || finished_) {
    moving = false;
    return;
  }
  // target_index and points are public and can change between frames, so the index is checked
  // before use.
  if (target_index < 0 || target_index >= int(points.size())) target_index = 0;
  moving = true;
  Vec3 start = object().position();
  Vec3 pos = start;
  float budget = speed * world().time().delta_time();
  // A frame may pass several points; the guard stops a route of coinciding points spinning.
  for (size_t passed = 0; passed <= 2 * points.size() + 1; ++passed) {
    Vec3 target = points[target_index];
    float d = distance(pos, target);
    if (d > budget) {
      pos = move_towards(pos, target, budget);
      break;
    }
    pos = target;  // land exactly on the point
    // With a budget of 5 and the point 2 away, 3 is left for the next leg.
    budget -= d;
    if (!advance()) {
      finished_ = true;
      moving = false;
      break;
    }
    if (budget <= 0) break;
  }
  object().set_position(pos);
  // Without movement there would be no direction to face.
  if (orient_to_path && !coincide(pos, start)) object().look_at(pos + (pos - start));
  // Invoked last, so a handler that calls restart does not have its changes overwritten here.
  if (finished_) onComplete.invoke();
}

}  // namespace veldt
