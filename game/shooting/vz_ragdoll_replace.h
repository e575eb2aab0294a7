#pragma once
// A dead body that keeps the object it replaces in view.

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"

namespace veldt::game {

class Vz_RagdollReplace : public Component {
  VELDT_COMPONENT(Vz_RagdollReplace)
 public:
  SceneObject* LootAtObject = nullptr;

  static void describe(Describe<Vz_RagdollReplace>& d) {
    d.field("LootAtObject", &Vz_RagdollReplace::LootAtObject);
  }
  void start() override {
    if (!LootAtObject) LootAtObject = object().root();
  }
};

}  // namespace veldt::game
