#pragma once
// The goats' chase; the one of the four that starts game time at normal speed.

#include "engine/anim/animator_rig.h"
#include "game/missions/openings/chase_opening.h"

namespace veldt::game {

class cutscene4 : public ChaseOpening {
  VELDT_COMPONENT(cutscene4)
 public:
  SceneObject* lion1 = nullptr;
  SceneObject* lion2 = nullptr;
  SceneObject* lion3 = nullptr;
  SceneObject* camera1 = nullptr;
  SceneObject* camera2 = nullptr;
  SceneObject* camera3 = nullptr;
  SceneObject* target = nullptr;
  SceneObject* goat1 = nullptr;
  SceneObject* goat2 = nullptr;
  float speed = 0;
  AnimatorRig* move = nullptr;
  AnimatorRig* lionmove1 = nullptr;
  AnimatorRig* lionmove2 = nullptr;
  AnimatorRig* lionmove3 = nullptr;
  SceneObject* goatsound = nullptr;

  static void describe(Describe<cutscene4>& d) {
    d.field("lion1", &cutscene4::lion1)
        .field("lion2", &cutscene4::lion2)
        .field("lion3", &cutscene4::lion3)
        .field("camera1", &cutscene4::camera1)
        .field("camera2", &cutscene4::camera2)
        .field("camera3", &cutscene4::camera3)
        .field("target", &cutscene4::target)
        .field("goat1", &cutscene4::goat1)
        .field("goat2", &cutscene4::goat2)
        .field("speed", &cutscene4::speed)
        .field("move", &cutscene4::move)
        .field("lionmove1", &cutscene4::lionmove1)
        .field("lionmove2", &cutscene4::lionmove2)
        .field("lionmove3", &cutscene4::lionmove3)
        .field("goatsound", &cutscene4::goatsound);
    describe_steps(d, true);
  }

 protected:
  Cast cast() const override;
  bool resets_time_scale() const override { return true; }
};

}  // namespace veldt::game
