#pragma once
// A reward panel: each time it shows, its close button appears after the panel's delay, on
// the real-time clock, so a paused game still gets a way out.

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace veldt {
class SceneObject;
}

namespace veldt::game {

class RewardPanel : public Component {
  VELDT_COMPONENT(RewardPanel)
 public:
  int panelState = 1;  // reported to the host when the panel closes
  bool isChangeState = true;
  SceneObject* closeBtn = nullptr;  // the child "CloseBtn" when unset
  float delayTime = 3;              // real seconds before the close button shows

  static void describe(Describe<RewardPanel>& d);
  void on_enable() override;

 private:
  Sequence show_close_button();
};

}  // namespace veldt::game
