#pragma once
// A man backing away, rifle up, from a lion that runs past him to its own destination.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}  // namespace veldt

namespace veldt::game {

class humancontroller : public Component {
  VELDT_COMPONENT(humancontroller)
 public:
  float des = 0;
  AnimatorRig* human = nullptr;
  SceneObject* Lion = nullptr;
  SceneObject* target = nullptr;
  SceneObject* ltarget = nullptr;
  SceneObject* dead = nullptr;
  bool reach = false;
  AnimatorRig* lion = nullptr;

  static void describe(Describe<humancontroller>& d);

  void start() override;
  void update() override;
};

}  // namespace veldt::game
