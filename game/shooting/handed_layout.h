#pragma once
// The left-handed layout of the player's HUD: when the player asks for it, the listed controls
// (the fire and scope buttons, the touch areas) swap sides, each the mirror image of its place
// across the screen's middle. Applied when the scene starts.

#include <vector>

#include "engine/core/component.h"

namespace veldt::game {

class HandedLayout : public Component {
  VELDT_COMPONENT(HandedLayout)
 public:
  std::vector<SceneObject*> mirrored;

  static void describe(Describe<HandedLayout>& d);
  void awake() override;
};

}  // namespace veldt::game
