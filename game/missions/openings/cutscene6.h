#pragma once
// The delayed walk-in: from 10 s on, hero1 walks to target2 and the script's own object to
// target1, each frame. cam4, move1 and move2 are configured but take no part.

#include "engine/anim/animator_rig.h"
#include "engine/core/component.h"

namespace veldt::game {

class cutscene6 : public Component {
  VELDT_COMPONENT(cutscene6)
 public:
  SceneObject* hero1 = nullptr;
  SceneObject* hero2 = nullptr;
  SceneObject* target1 = nullptr;
  SceneObject* target2 = nullptr;
  SceneObject* cam4 = nullptr;
  float speed = 0;
  AnimatorRig* move1 = nullptr;
  AnimatorRig* move2 = nullptr;

  static void describe(Describe<cutscene6>& d) {
  d.schedules({"enemymove", "enemymove2"});
    d.field("hero1", &cutscene6::hero1)
        .field("hero2", &cutscene6::hero2)
        .field("target1", &cutscene6::target1)
        .field("target2", &cutscene6::target2)
        .field("cam4", &cutscene6::cam4)
        .field("speed", &cutscene6::speed)
        .field("move1", &cutscene6::move1)
        .field("move2", &cutscene6::move2)
        .method("enemymove", &cutscene6::enemymove)
        .method("enemymove2", &cutscene6::enemymove2);
  }

  void start() override;
  void enemymove();
  void enemymove2();
};

}  // namespace veldt::game
