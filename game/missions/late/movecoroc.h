#pragma once
// A crocodile pacing between two points until a shot, reaching it through the hit dispatch by
// the "CROCODILE" in its object's name, stops it for good.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}  // namespace veldt

namespace veldt::game {

class movecoroc : public Component {
  VELDT_COMPONENT(movecoroc)
 public:
  SceneObject* target1 = nullptr;
  SceneObject* target2 = nullptr;
  bool targ2 = false;
  bool targ1 = false;
  bool dead = false;
  AnimatorRig* crocodile = nullptr;
  float dis2 = 0;
  float dis1 = 0;

  static void describe(Describe<movecoroc>& d);

  void start() override;
  void update() override;
  void death();
};

}  // namespace veldt::game
