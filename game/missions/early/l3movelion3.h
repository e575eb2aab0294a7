#pragma once
// Mission 3's walker "l1": walks to its goal, and standing there fails the mission (through the
// attack-counter rule) without stopping the director.

#include "game/missions/common/walker.h"

namespace veldt::game {

class l3movelion3 : public Walker {
  VELDT_COMPONENT(l3movelion3)
 public:
  SceneObject* blood = nullptr;
  SceneObject* failpanel = nullptr;

  l3movelion3() : Walker({.walk_pace = 2, .run_pace = 3, .faces_goal = true, .hits_to_kill = 2}) {}

  static void describe(Describe<l3movelion3>& d) {
  d.schedules({"fail"});
    describe_walker(d, "target1", "count");
    d.field("isrun", &l3movelion3::isrun)
        .field("blood", &l3movelion3::blood)
        .field("failpanel", &l3movelion3::failpanel)
        .method("fail", &l3movelion3::fail);
  }

  void start() override;
  void dead() override;
  void fail();

 protected:
  void reach_goal() override;
};

}  // namespace veldt::game
