/*
 * Holds the scene objects, rigs and speed that cast() hands to the chase steps, and registers each
 * field by name.
 */
#pragma once
// The zebras' chase: two lions, the prey rig and the zebra sound.

#include "engine/anim/animator_rig.h"
#include "game/missions/openings/chase_opening.h"

namespace veldt::game {

class cutscene1 : public ChaseOpening {
  VELDT_COMPONENT(cutscene1)
 public:
  SceneObject* zebra = nullptr;
  SceneObject* zebra2 = nullptr;
  SceneObject* lion = nullptr;
  SceneObject* lion2 = nullptr;
  // Null here keeps the script's object and both lions from sliding.
  SceneObject* target = nullptr;
  SceneObject* camera1 = nullptr;
  SceneObject* camera2 = nullptr;
  SceneObject* camera3 = nullptr;
  // The prey's rig: cam3 clears its "idle" and sets its "run"; null skips that.
  AnimatorRig* move = nullptr;
  AnimatorRig* lionmove = nullptr;
  AnimatorRig* lionmove2 = nullptr;
  // Units per game second for the script's own object; the lions slide at 1.
  float speed = 0;
  SceneObject* zebrasound = nullptr;

  static void describe(Describe<cutscene1>& d) {
    d.field("zebra", &cutscene1::zebra)
        .field("zebra2", &cutscene1::zebra2)
        .field("lion", &cutscene1::lion)
        .field("lion2", &cutscene1::lion2)
        .field("target", &cutscene1::target)
        .field("camera1", &cutscene1::camera1)
        .field("camera2", &cutscene1::camera2)
        .field("camera3", &cutscene1::camera3)
        .field("move", &cutscene1::move)
        .field("lionmove", &cutscene1::lionmove)
        .field("lionmove2", &cutscene1::lionmove2)
        .field("speed", &cutscene1::speed)
        .field("zebrasound", &cutscene1::zebrasound);
    // False because cast() gives two lions, so cam3 never invokes lionmover3.
    describe_steps(d, false);
  }

 protected:
  Cast cast() const override;
};

}  // namespace veldt::game
