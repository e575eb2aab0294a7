#pragma once
// The lions of mission 6 and the spawned lions of missions 9 to 12: each runs at the object
// tagged "Respawn" (the mission's failure trigger lies in the way), dies after two hits and is
// removed a second after its death. Their kills are counted class-wide for the directors.

#include "game/missions/common/walker.h"

#include "engine/core/run_state.h"

namespace veldt::game {

class l6movelion : public Walker {
  VELDT_COMPONENT(l6movelion)
 public:
  // Kills shown by the director; every lion that becomes active starts it again from 0.
  inline static RunValue<int> count{"l6movelion::count", 0};

  l6movelion()
      : Walker({.walk_pace = 5,
                .run_pace = 5,
                .faces_goal = true,
                .hits_to_kill = 2,
                .run_delay = 0.3f}) {}

  static void describe(Describe<l6movelion>& d) {
  d.schedules({"des"});
    describe_walker(d, "target", "coun");
    d.method("des", &l6movelion::des);
  }

  void on_enable() override;
  void dead() override;
  void des();
};

}  // namespace veldt::game
