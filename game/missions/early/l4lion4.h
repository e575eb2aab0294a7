#pragma once
// Mission 4's attacker "l44": it walks t1, t2 and on to its attack point t3, where it leaps at
// the player. Unhurt past t2 it loses the mission 1.5 s later; once hit it cannot be stopped
// from reaching t3 and leaping, so only completing both kills in time wins.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}

namespace veldt::game {

class l4lion4 : public Component {
  VELDT_COMPONENT(l4lion4)
 public:
  SceneObject* t1 = nullptr;
  SceneObject* t2 = nullptr;
  SceneObject* t3 = nullptr;  // the attack point
  bool target1 = false;       // t1 reached
  bool target2 = false;       // t2 reached
  bool hit = false;           // hit once: the route walk stops
  int count = 0;              // hits
  AnimatorRig* l = nullptr;
  SceneObject* p_target = nullptr;  // the spot at the player it leaps to
  SceneObject* Player = nullptr;
  bool reach = false;  // attack point reached
  SceneObject* fail = nullptr;

  static void describe(Describe<l4lion4>& d);

  void start() override;
  void update() override;
  void gethit();
  void run();
  void attack();
  void dead();
  void failp();
  void restart();
  void main();

 private:
  void pose(bool walk, bool hit, bool run, bool death, bool attack);
};

}  // namespace veldt::game
