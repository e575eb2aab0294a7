#pragma once
// A lion attacking three armed men one after another: the first falls back toward the second
// while firing; once the lion is within 2 of him the first two are gone and it turns on the
// third. A shot at the lion is only logged.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}  // namespace veldt

namespace veldt::game {

class l12controll : public Component {
  VELDT_COMPONENT(l12controll)
 public:
  SceneObject* Lion = nullptr;
  SceneObject* Human1 = nullptr;
  SceneObject* Human2 = nullptr;
  SceneObject* Human3 = nullptr;
  SceneObject* cow = nullptr;
  SceneObject* target1 = nullptr;
  SceneObject* target2 = nullptr;
  SceneObject* target3 = nullptr;
  AnimatorRig* h1 = nullptr;
  AnimatorRig* h2 = nullptr;
  AnimatorRig* h3 = nullptr;
  AnimatorRig* lion = nullptr;
  SceneObject* dead = nullptr;
  float lionspeed = 0;
  float humanspeed = 0;
  bool t1 = false;
  bool t2 = false;
  bool t3 = false;
  float des = 0;
  bool third = false;

  static void describe(Describe<l12controll>& d);

  void start() override;
  void update() override;
  void death();
};

}  // namespace veldt::game
