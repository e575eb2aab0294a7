#pragma once
// The walk of the zebra chases: an array of waypoint objects in path order, one reached flag
// per waypoint (t1 for entry 0 up to t18 for entry 17; t19 is only ever cleared) and a straight
// move toward the next waypoint. Only the flags decide the leg, so a move that passes exactly
// over a later waypoint sets its flag out of order and the walker stops for good (kept).

#include <vector>

#include "engine/core/reflect.h"
#include "game/missions/common/mission_steps.h"

namespace veldt::game {

class WaypointWalk {
 public:
  static constexpr int kWaypoints = 18;

  std::vector<SceneObject*> target;
  bool t1 = false, t2 = false, t3 = false, t4 = false, t5 = false, t6 = false, t7 = false,
       t8 = false, t9 = false, t10 = false, t11 = false, t12 = false, t13 = false, t14 = false,
       t15 = false, t16 = false, t17 = false, t18 = false, t19 = false;

  void clear_reached();
  // The reached tests in path order; true when the walker stands on the last waypoint.
  bool mark_reached(const SceneObject& self);
  // The one leg that applies, if any: face its waypoint and move toward it at speed(leg)
  // units per game second.
  template <class Speed>
  void step_leg(SceneObject& self, Speed speed) {
    int leg = current_leg();
    if (leg < 0 || leg >= int(target.size()) || !target[leg]) return;
    step_towards(self, target[leg]->position(), speed(leg), true);
  }
  // The leg whose first flags are all set and the rest clear; -1 when none applies.
  int current_leg() const;
  bool& reached(int k);  // the k-th flag, 1 to 19
  bool reached(int k) const { return const_cast<WaypointWalk*>(this)->reached(k); }

 protected:
  template <class D>
  static void describe_flags(Describe<D>& d) {
    static const char* const names[] = {"t1",  "t2",  "t3",  "t4",  "t5",  "t6",  "t7",
                                        "t8",  "t9",  "t10", "t11", "t12", "t13", "t14",
                                        "t15", "t16", "t17", "t18", "t19"};
    static constexpr bool WaypointWalk::*flags[] = {
        &WaypointWalk::t1,  &WaypointWalk::t2,  &WaypointWalk::t3,  &WaypointWalk::t4,
        &WaypointWalk::t5,  &WaypointWalk::t6,  &WaypointWalk::t7,  &WaypointWalk::t8,
        &WaypointWalk::t9,  &WaypointWalk::t10, &WaypointWalk::t11, &WaypointWalk::t12,
        &WaypointWalk::t13, &WaypointWalk::t14, &WaypointWalk::t15, &WaypointWalk::t16,
        &WaypointWalk::t17, &WaypointWalk::t18, &WaypointWalk::t19};
    for (int i = 0; i < 19; ++i) d.template field<bool>(names[i], flags[i]);
  }
};

}  // namespace veldt::game
