#pragma once
// The sheep's chase: three lions, whose rigs name their poses "roar", "attck" and "bite".

#include "engine/anim/animator_rig.h"
#include "game/missions/openings/chase_opening.h"

namespace veldt::game {

class cutscene2 : public ChaseOpening {
  VELDT_COMPONENT(cutscene2)
 public:
  SceneObject* lion1 = nullptr;
  SceneObject* lion2 = nullptr;
  SceneObject* lion3 = nullptr;
  SceneObject* camera1 = nullptr;
  SceneObject* camera2 = nullptr;
  SceneObject* camera3 = nullptr;
  SceneObject* target = nullptr;
  SceneObject* sheep1 = nullptr;
  SceneObject* sheep2 = nullptr;
  float speed = 0;
  AnimatorRig* move = nullptr;
  AnimatorRig* lionmove1 = nullptr;
  AnimatorRig* lionmove2 = nullptr;
  AnimatorRig* lionmove3 = nullptr;
  SceneObject* sheepsound = nullptr;

  static void describe(Describe<cutscene2>& d) {
    d.field("lion1", &cutscene2::lion1)
        .field("lion2", &cutscene2::lion2)
        .field("lion3", &cutscene2::lion3)
        .field("camera1", &cutscene2::camera1)
        .field("camera2", &cutscene2::camera2)
        .field("camera3", &cutscene2::camera3)
        .field("target", &cutscene2::target)
        .field("sheep1", &cutscene2::sheep1)
        .field("sheep2", &cutscene2::sheep2)
        .field("speed", &cutscene2::speed)
        .field("move", &cutscene2::move)
        .field("lionmove1", &cutscene2::lionmove1)
        .field("lionmove2", &cutscene2::lionmove2)
        .field("lionmove3", &cutscene2::lionmove3)
        .field("sheepsound", &cutscene2::sheepsound);
    describe_steps(d, true);
  }

 protected:
  Cast cast() const override;
};

}  // namespace veldt::game
