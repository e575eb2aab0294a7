#pragma once
// Mission 2's lion 1: it runs along its path from the start, attacks on reaching "c1" and
// creeps at the player until it is shot or the scene clock passes 11.5 s. Carries the
// mission's restart, menu and pause buttons.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}

namespace veldt::game {

class level2lion1controller : public Component {
  VELDT_COMPONENT(level2lion1controller)
 public:
  SceneObject* lion1targetplayer = nullptr;
  AnimatorRig* lion1 = nullptr;
  bool kill = false;  // dead, or its attack has ended
  SceneObject* blood = nullptr;
  SceneObject* Missionfail = nullptr;
  SceneObject* deadcam = nullptr;
  SceneObject* player = nullptr;
  SceneObject* pausepanel = nullptr;

  static void describe(Describe<level2lion1controller>& d);

  void start() override;
  void on_trigger_enter(Collider& other) override;
  void oFFitwwn();
  void jumpattack();
  void attack();
  void missionfailpanel();
  void deadline();
  void restart();
  void restartReward();
  void main();
  void pause();
  void resume();

 private:
  bool shot_ = false;  // its death is counted once
};

}  // namespace veldt::game
