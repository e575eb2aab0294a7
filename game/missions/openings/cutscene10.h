#pragma once
// The camera rig slides to its mark; 3 s after the object is shown the second camera takes over
// and the lion slides to its own mark.

#include "engine/core/component.h"

namespace veldt::game {

class cutscene10 : public Component {
  VELDT_COMPONENT(cutscene10)
 public:
  SceneObject* Tareget = nullptr;
  SceneObject* Tareget1 = nullptr;
  float speed = 0;
  SceneObject* lion = nullptr;
  SceneObject* cam1 = nullptr;
  SceneObject* cam2 = nullptr;

  static void describe(Describe<cutscene10>& d) {
  d.schedules({"movelion2", "usama"});
    d.field("Tareget", &cutscene10::Tareget)
        .field("Tareget1", &cutscene10::Tareget1)
        .field("speed", &cutscene10::speed)
        .field("lion", &cutscene10::lion)
        .field("cam1", &cutscene10::cam1)
        .field("cam2", &cutscene10::cam2)
        .method("usama", &cutscene10::usama)
        .method("movelion2", &cutscene10::movelion2);
  }

  void on_enable() override;
  void update() override;
  void usama();
  void movelion2();
};

}  // namespace veldt::game
