#pragma once
// A wolf that patrols between two points, pausing at the far one, as a loop of delayed calls.
// A bullet touching its trigger volume kills it in slow motion, seen through another camera;
// two game seconds later normal time and the player's view come back.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}  // namespace veldt

namespace veldt::game {

class movewolf2 : public Component {
  VELDT_COMPONENT(movewolf2)
 public:
  SceneObject* wolf = nullptr;
  SceneObject* wolft = nullptr;
  SceneObject* target = nullptr;
  SceneObject* target2 = nullptr;
  AnimatorRig* wolf2 = nullptr;
  SceneObject* camsm = nullptr;
  SceneObject* player = nullptr;
  SceneObject* playerst = nullptr;
  float speed = 0;

  static void describe(Describe<movewolf2>& d);

  void start() override;
  void on_trigger_enter(Collider& other) override;
  void move();
  void stop();
  void againwalk();
  void goback();
  void stopall();
  void Screenshot() {}

 private:
  void set_pose(bool walk, bool idle);
};

}  // namespace veldt::game
