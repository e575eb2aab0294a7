#pragma once
// A panel that unlocks every mission for one rewarded video, and can send the player back to
// the menu's mission-select page. It attaches its own button handlers at scene start.

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
class UiButton;
}  // namespace veldt

namespace veldt::game {

class UnlockButtonPanel : public Component {
  VELDT_COMPONENT(UnlockButtonPanel)
 public:
  UiButton* UnlockButton = nullptr;  // rewarded unlock-all
  UiButton* btn1 = nullptr;          // close: hides the panel
  UiButton* btn2 = nullptr;          // back to the menu's mission select
  SceneObject* panel = nullptr;      // shown after a successful unlock

  static void describe(Describe<UnlockButtonPanel>& d);
  void start() override;

 private:
  bool all_unlocked() const;
  void unlock_all();
};

}  // namespace veldt::game
