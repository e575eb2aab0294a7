#pragma once
// A pause button: hides the rifle view and itself, shows the pause panel and freezes time.
// Resuming is whatever the pause panel's buttons are bound to.

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
}

namespace veldt::game {

class L10 : public Component {
  VELDT_COMPONENT(L10)
 public:
  SceneObject* pause = nullptr;       // the pause button
  SceneObject* pausepanel = nullptr;  // the pause panel
  SceneObject* player = nullptr;      // the rifle view

  static void describe(Describe<L10>& d);
  void pauseon();
};

}  // namespace veldt::game
