/*
 * Declares the scene objects and timed steps of one opening and registers both by name. Camera 1
 * has no step of its own because the sequence opens on it.
 */
#pragma once
// The hunters' sequence: the cow (camera 1), the lion (camera 2, 5 s), the hunters firing
// (camera 3, 7 s), then everyone in one view (camera 4, 12 s). No every-frame step.

#include "engine/core/component.h"

namespace veldt::game {

class cutscene5 : public Component {
  VELDT_COMPONENT(cutscene5)
 public:
  // These pointers are null until the scene objects are assigned.
  SceneObject* lion = nullptr;
  SceneObject* cow = nullptr;
  SceneObject* camera1 = nullptr;
  SceneObject* camera2 = nullptr;
  SceneObject* camera3 = nullptr;
  SceneObject* camera4 = nullptr;
  SceneObject* hero1 = nullptr;
  SceneObject* hero2 = nullptr;
  SceneObject* cowsound = nullptr;
  SceneObject* lionsound = nullptr;
  SceneObject* gunfire = nullptr;

  static void describe(Describe<cutscene5>& d) {
  // The steps that run as delayed calls. Each is also registered as a method below, so renaming
  // one means changing both places.
  d.schedules({"cam2", "cam3", "cam4"});
    d.field("lion", &cutscene5::lion)
        .field("cow", &cutscene5::cow)
        .field("camera1", &cutscene5::camera1)
        .field("camera2", &cutscene5::camera2)
        .field("camera3", &cutscene5::camera3)
        .field("camera4", &cutscene5::camera4)
        .field("hero1", &cutscene5::hero1)
        .field("hero2", &cutscene5::hero2)
        .field("cowsound", &cutscene5::cowsound)
        .field("lionsound", &cutscene5::lionsound)
        .field("gunfire", &cutscene5::gunfire)
        .method("cam2", &cutscene5::cam2)
        .method("cam3", &cutscene5::cam3)
        .method("cam4", &cutscene5::cam4);
  }

  void start() override;
  void cam2();
  void cam3();
  void cam4();

 private:
  // Left out of describe, so unlike the three steps it is not registered by name.
  void make_active(int camera);
};

}  // namespace veldt::game
