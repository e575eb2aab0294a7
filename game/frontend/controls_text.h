#pragma once
// A label that tells the controls of the device in hand: on the label's LocalizationText it
// sets `padKey` once a gamepad is in use, else `mouseKey` where the player has a mouse and keys
// (a window, a desktop browser) and `touchKey` on a touch screen, every frame, so a device that
// shows up later switches it.

#include <string>

#include "engine/core/component.h"

namespace veldt::game {

class LocalizationText;

class ControlsText : public Component {
  VELDT_COMPONENT(ControlsText)
 public:
  std::string touchKey;
  std::string mouseKey;
  std::string padKey;  // empty: a gamepad changes nothing

  static void describe(Describe<ControlsText>& d);
  void awake() override;
  void update() override;

 private:
  LocalizationText* label_ = nullptr;
};

}  // namespace veldt::game
