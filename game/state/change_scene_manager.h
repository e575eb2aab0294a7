#pragma once
// Tells the host which screen is showing, each time its object becomes active.

#include "engine/core/component.h"

namespace veldt::game {

class ChangeSceneManager : public Component {
  VELDT_COMPONENT(ChangeSceneManager)
 public:
  int index = 0;  // the screen's state number for the host

  static void describe(Describe<ChangeSceneManager>& d);
  void on_enable() override;
};

}  // namespace veldt::game
