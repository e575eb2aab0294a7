#pragma once
// A path-following mover configured on a scene object: it heads for each point of its path in
// turn at a fixed speed, in game time. Scripts switch it on and off (set_enabled); switched
// back on, it goes on toward the point it was heading for.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace veldt {

class PathMover : public Component {
  VELDT_COMPONENT(PathMover)
 public:
  // World points; the route starts from wherever the object is when it first moves.
  std::vector<Vec3> points;
  float speed = 5;             // units per second of game time
  std::string loop = "once";   // "once", "loop" (back to the first point) or "ping_pong"
  bool orient_to_path = true;  // face the way it moves, with world up
  Event onComplete;            // a "once" route reached its last point

  // State.
  int target_index = 0;  // the point it is heading for
  bool moving = false;   // enabled, active, and not at the end of a "once" route

  static void describe(Describe<PathMover>& d);

  // Back to the first point, heading forward.
  void restart();
  bool finished() const { return finished_; }

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

 private:
  enum class Mode { Once, Loop, PingPong };
  bool advance();

  Mode mode_ = Mode::Once;
  bool backward_ = false;
  bool finished_ = false;
};

}  // namespace veldt
