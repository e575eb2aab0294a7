/*
 * Turns the walker's position into lasting flags and the flags into the leg to walk: mark_reached
 * sets them, current_leg reads them and clear_reached resets them for another walk.
 */
#include "game/missions/late/waypoint_walk.h"

#include "engine/core/scene_object.h"

namespace veldt::game {

bool& WaypointWalk::reached(int k) {
  bool* flags[] = {&t1,  &t2,  &t3,  &t4,  &t5,  &t6,  &t7,  &t8,  &t9, &t10,
                   &t11, &t12, &t13, &t14, &t15, &t16, &t17, &t18, &t19};
  return *flags[k - 1];
}

void WaypointWalk::clear_reached() {
  for (int k = 1; k <= 19; ++k) reached(k) = false;
}

bool WaypointWalk::mark_reached(const SceneObject& self) {
  bool on_last = false;
  for (int k = 1; k <= kWaypoints; ++k) {
    // A missing or null entry is skipped, so its flag stays clear and the walk holds at that leg.
    if (k > int(target.size()) || !target[k - 1]) continue;
    if (!coincide(self.position(), target[k - 1]->position())) continue;
    reached(k) = true;
    on_last = k == kWaypoints;
  }
  return on_last;
}

// With only t1 and t2 set it returns 2, so target[2] is next; with only t1 and t3 it returns -1.
int WaypointWalk::current_leg() const {
  int leading = 0;
  while (leading < kWaypoints && reached(leading + 1)) ++leading;
  if (leading == kWaypoints) return -1;
  for (int k = leading + 1; k <= kWaypoints; ++k)
    if (reached(k)) return -1;
  return leading;
}

}  // namespace veldt::game
