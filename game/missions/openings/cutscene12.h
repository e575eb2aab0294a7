#pragma once
// The camera rig and two lions slide to their marks, one step length for all three.

#include "engine/core/component.h"

namespace veldt::game {

class cutscene12 : public Component {
  VELDT_COMPONENT(cutscene12)
 public:
  SceneObject* Tareget = nullptr;
  SceneObject* Tareget1 = nullptr;
  SceneObject* Tareget2 = nullptr;
  SceneObject* lion1 = nullptr;
  SceneObject* lion2 = nullptr;
  float speed = 0;
  SceneObject* lionsound = nullptr;

  static void describe(Describe<cutscene12>& d) {
    d.field("Tareget", &cutscene12::Tareget)
        .field("Tareget1", &cutscene12::Tareget1)
        .field("Tareget2", &cutscene12::Tareget2)
        .field("lion1", &cutscene12::lion1)
        .field("lion2", &cutscene12::lion2)
        .field("speed", &cutscene12::speed)
        .field("lionsound", &cutscene12::lionsound);
  }

  void update() override;
};

}  // namespace veldt::game
