#pragma once
// An on/off setting of the settings page: the inverted vertical aim ("invert_aim"), the
// left-handed layout ("left_handed") or vibration ("vibration"). `Toggle` flips and stores it;
// every frame the `on` or the `off` object shows the stored state.

#include <string>

#include "engine/core/component.h"

namespace veldt::game {

class SettingSwitch : public Component {
  VELDT_COMPONENT(SettingSwitch)
 public:
  std::string setting;
  SceneObject* on = nullptr;
  SceneObject* off = nullptr;

  static void describe(Describe<SettingSwitch>& d);
  void awake() override;
  void update() override { show(); }

  void Toggle();
  bool value() const;

 private:
  void show();
};

}  // namespace veldt::game
