#pragma once
// The player's aim setting: the stored per cent of the calibrated turn per pixel of mouse or
// drag, unscoped or (`scoped`) with the scope up, given to the input layer whenever a scene
// with it starts (the player rig carries both), and stepped by the settings page's buttons,
// whose label shows it.

#include "engine/core/component.h"

namespace veldt {
class UiText;
}

namespace veldt::game {

class AimSensitivity : public Component {
  VELDT_COMPONENT(AimSensitivity)
 public:
  UiText* valueText = nullptr;  // shows the setting, e.g. "100%"; optional
  int step = 25;                // per cent per press
  int minimum = 25;
  int maximum = 300;
  bool scoped = false;  // the setting for the scope up

  static void describe(Describe<AimSensitivity>& d);
  void awake() override;

  void Slower() { change(-step); }
  void Faster() { change(step); }
  // The stored setting, within the bounds (100 when absent or out of them).
  int percent() const;

 private:
  const char* key() const;
  void change(int by);
  void apply(int percent);
};

}  // namespace veldt::game
