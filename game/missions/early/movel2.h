#pragma once
// Mission 5's walker "5l2": one of the two that must die; reaching its goal loses the mission.

#include "game/missions/common/walker.h"

namespace veldt::game {

class movel2 : public Walker {
  VELDT_COMPONENT(movel2)
 public:
  SceneObject* fail = nullptr;

  movel2() : Walker({.walk_pace = 3, .run_pace = 3, .faces_goal = false, .hits_to_kill = 2}) {}

  static void describe(Describe<movel2>& d) {
    describe_walker(d, "target", "count");
    d.field("fail", &movel2::fail);
  }

  void start() override;
  void dead() override;

 protected:
  void reach_goal() override;
};

}  // namespace veldt::game
