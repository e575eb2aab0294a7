#pragma once
// The camera rig slides to its mark; Sta() does nothing.

#include "engine/core/component.h"

namespace veldt::game {

class cutscene11 : public Component {
  VELDT_COMPONENT(cutscene11)
 public:
  SceneObject* Tareget = nullptr;
  float speed = 0;

  static void describe(Describe<cutscene11>& d) {
    d.field("Tareget", &cutscene11::Tareget)
        .field("speed", &cutscene11::speed)
        .method("Sta", &cutscene11::Sta);
  }

  void update() override;
  void Sta() {}
};

}  // namespace veldt::game
