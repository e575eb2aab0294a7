#pragma once
// A wolf that walks to one point and stays there. A bullet touching its trigger volume plays
// its hit reaction one second later; the walk goes on regardless.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}  // namespace veldt

namespace veldt::game {

class MoveWolf : public Component {
  VELDT_COMPONENT(MoveWolf)
 public:
  SceneObject* wolf2tar = nullptr;
  SceneObject* wolf1cube = nullptr;
  SceneObject* wolf2cube = nullptr;
  SceneObject* targetcubecenter = nullptr;
  Vec3 wolf1currentposition;
  Vec3 wolf2currentposition;
  float speed = 0;
  AnimatorRig* wolf1 = nullptr;
  AnimatorRig* wolf2 = nullptr;
  SceneObject* centercube = nullptr;
  bool wolf1die = false;
  SceneObject* wolfff = nullptr;

  static void describe(Describe<MoveWolf>& d);

  void start() override;
  void update() override;
  void on_trigger_enter(Collider& other) override;
  void gethit();
  void target2();
};

}  // namespace veldt::game
