#pragma once
// A zebra and two lions: at 3 s the third camera shows the zebra running, and from 6 s both
// lions slide to the mark. oncam2() is bound in the scene.

#include "engine/anim/animator_rig.h"
#include "engine/core/component.h"

namespace veldt::game {

class movezebr : public Component {
  VELDT_COMPONENT(movezebr)
 public:
  SceneObject* Tareget = nullptr;
  float speed = 0;
  AnimatorRig* ali = nullptr;
  SceneObject* zeb2 = nullptr;
  SceneObject* Zebra = nullptr;
  SceneObject* cam2 = nullptr;
  SceneObject* cam3 = nullptr;
  SceneObject* cam1 = nullptr;
  SceneObject* lion = nullptr;
  SceneObject* lion2 = nullptr;

  static void describe(Describe<movezebr>& d) {
  d.schedules({"movelion", "movelion2", "oncam3"});
    d.field("Tareget", &movezebr::Tareget)
        .field("speed", &movezebr::speed)
        .field("ali", &movezebr::ali)
        .field("zeb2", &movezebr::zeb2)
        .field("Zebra", &movezebr::Zebra)
        .field("cam2", &movezebr::cam2)
        .field("cam3", &movezebr::cam3)
        .field("cam1", &movezebr::cam1)
        .field("lion", &movezebr::lion)
        .field("lion2", &movezebr::lion2)
        .method("oncam3", &movezebr::oncam3)
        .method("movelion", &movezebr::movelion)
        .method("movelion2", &movezebr::movelion2)
        .method("oncam2", &movezebr::oncam2);
  }

  void start() override;
  void update() override;
  void oncam3();
  void movelion();
  void movelion2();
  void oncam2();
};

}  // namespace veldt::game
