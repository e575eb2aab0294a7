#pragma once
// Mission 2's opening: a lion walks at the camera; after 0.4 s the sequence drops to 30 % speed,
// a blur passes and the second camera takes over. Begin() loads the mission.

#include "engine/core/component.h"

namespace veldt::game {

class lionlevel2cutscene : public Component {
  VELDT_COMPONENT(lionlevel2cutscene)
 public:
  SceneObject* lion1 = nullptr;
  SceneObject* cam1 = nullptr;
  SceneObject* cam2 = nullptr;
  SceneObject* target = nullptr;
  SceneObject* blur = nullptr;

  static void describe(Describe<lionlevel2cutscene>& d) {
  d.schedules({"bluron", "cutlion", "cutlion2"});
    d.field("lion1", &lionlevel2cutscene::lion1)
        .field("cam1", &lionlevel2cutscene::cam1)
        .field("cam2", &lionlevel2cutscene::cam2)
        .field("target", &lionlevel2cutscene::target)
        .field("blur", &lionlevel2cutscene::blur)
        .method("cutlion", &lionlevel2cutscene::cutlion)
        .method("bluron", &lionlevel2cutscene::bluron)
        .method("cutlion2", &lionlevel2cutscene::cutlion2)
        .method("Begin", &lionlevel2cutscene::Begin);
  }

  void start() override;
  void update() override;
  void cutlion();
  void bluron();
  void cutlion2();
  void Begin();
};

}  // namespace veldt::game
