#pragma once
// A rewarded button on a mission screen: it freezes the game at once; after the video it
// shows `obj` and hides itself and the player's rifle view, leaving the game frozen.

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
class UiButton;
}  // namespace veldt

namespace veldt::game {

class SuccessBtnPanel : public Component {
  VELDT_COMPONENT(SuccessBtnPanel)
 public:
  UiButton* btn = nullptr;        // the object's own button, filled in on wake
  SceneObject* obj = nullptr;     // shown after the video
  SceneObject* Player = nullptr;  // the rifle view, hidden after the video

  static void describe(Describe<SuccessBtnPanel>& d);
  void awake() override;
  void start() override;

 private:
  void pressed();
};

}  // namespace veldt::game
