#pragma once
// Mission 3's attacker "l2": walks to its goal, then turns on the player and closes in. A kill
// whose death step comes after it has reached the player is never counted.

#include "game/missions/common/walker.h"

namespace veldt::game {

class l3movelion2 : public Walker {
  VELDT_COMPONENT(l3movelion2)
 public:
  SceneObject* blood = nullptr;
  SceneObject* failpanel = nullptr;
  SceneObject* player = nullptr;  // the rifle rig it chases
  bool attack = false;
  bool noblood = false;

  l3movelion2() : Walker({.walk_pace = 2, .run_pace = 4, .faces_goal = true, .hits_to_kill = 2}) {}

  static void describe(Describe<l3movelion2>& d) {
  d.schedules({"fail"});
    describe_walker(d, "target1", "count");
    d.field("isrun", &l3movelion2::isrun)
        .field("blood", &l3movelion2::blood)
        .field("failpanel", &l3movelion2::failpanel)
        .field("player", &l3movelion2::player)
        .field("attack", &l3movelion2::attack)
        .field("noblood", &l3movelion2::noblood)
        .method("fail", &l3movelion2::fail);
  }

  void start() override;
  void update() override;
  void dead() override;
  void fail();

 private:
  Vec3 on_the_ground(Vec3 p) const;
};

}  // namespace veldt::game
