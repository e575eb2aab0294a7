#pragma once
// A pig pacing between two points until a shot, reaching it through the hit dispatch by the
// "PIG" in its object's name, stops it for good.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
}  // namespace veldt

namespace veldt::game {

class pigmove : public Component {
  VELDT_COMPONENT(pigmove)
 public:
  SceneObject* target1 = nullptr;
  SceneObject* target2 = nullptr;
  bool targ2 = false;
  bool targ1 = false;
  AnimatorRig* pig = nullptr;
  float dis2 = 0;
  float dis1 = 0;
  bool dead = false;

  static void describe(Describe<pigmove>& d);

  void start() override;
  void update() override;
  void death();
};

}  // namespace veldt::game
