#pragma once
// Mission 5's protected animal "5l1": it walks to its goal without turning, and reaching the
// goal or being killed loses the mission.

#include "game/missions/common/walker.h"

namespace veldt::game {

class movel1 : public Walker {
  VELDT_COMPONENT(movel1)
 public:
  SceneObject* fail = nullptr;
  SceneObject* Player = nullptr;

  movel1() : Walker({.walk_pace = 3, .run_pace = 3, .faces_goal = false, .hits_to_kill = 2}) {}

  static void describe(Describe<movel1>& d) {
    describe_walker(d, "target", "count");
    d.field("fail", &movel1::fail)
        .field("Player", &movel1::Player)
        .method("restart", &movel1::restart)
        .method("main", &movel1::main);
  }

  void start() override;
  void dead() override;
  void restart();
  void main();

 protected:
  void reach_goal() override;

 private:
  void lose();
};

}  // namespace veldt::game
