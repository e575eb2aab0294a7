#pragma once
// The opening sequence of mission 1: the roar object is re-shown every game second, the
// sequence runs at 70 % speed, and level1gameplay loads the mission.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class cutscenelion : public Component {
  VELDT_COMPONENT(cutscenelion)
 public:
  SceneObject* lionsound = nullptr;

  static void describe(Describe<cutscenelion>& d) {
  d.schedules({"sound"});
    d.field("lionsound", &cutscenelion::lionsound)
        .method("sound", &cutscenelion::sound)
        .method("level1gameplay", &cutscenelion::level1gameplay);
  }

  void start() override;
  void update() override;
  void sound();
  void level1gameplay();
};

}  // namespace veldt::game
