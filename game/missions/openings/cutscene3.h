#pragma once
// The cows' chase: three lions run on one "run" parameter.

#include "engine/anim/animator_rig.h"
#include "game/missions/openings/chase_opening.h"

namespace veldt::game {

class cutscene3 : public ChaseOpening {
  VELDT_COMPONENT(cutscene3)
 public:
  SceneObject* lion1 = nullptr;
  SceneObject* lion2 = nullptr;
  SceneObject* lion3 = nullptr;
  SceneObject* camera1 = nullptr;
  SceneObject* camera2 = nullptr;
  SceneObject* camera3 = nullptr;
  SceneObject* target = nullptr;
  SceneObject* cow1 = nullptr;
  SceneObject* cow2 = nullptr;
  float speed = 0;
  AnimatorRig* move = nullptr;
  AnimatorRig* lionmove1 = nullptr;
  AnimatorRig* lionmove2 = nullptr;
  AnimatorRig* lionmove3 = nullptr;
  SceneObject* cowsound = nullptr;

  static void describe(Describe<cutscene3>& d) {
    d.field("lion1", &cutscene3::lion1)
        .field("lion2", &cutscene3::lion2)
        .field("lion3", &cutscene3::lion3)
        .field("camera1", &cutscene3::camera1)
        .field("camera2", &cutscene3::camera2)
        .field("camera3", &cutscene3::camera3)
        .field("target", &cutscene3::target)
        .field("cow1", &cutscene3::cow1)
        .field("cow2", &cutscene3::cow2)
        .field("speed", &cutscene3::speed)
        .field("move", &cutscene3::move)
        .field("lionmove1", &cutscene3::lionmove1)
        .field("lionmove2", &cutscene3::lionmove2)
        .field("lionmove3", &cutscene3::lionmove3)
        .field("cowsound", &cutscene3::cowsound);
    describe_steps(d, true);
  }

 protected:
  Cast cast() const override;
};

}  // namespace veldt::game
