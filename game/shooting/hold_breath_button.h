#pragma once
// The touch player's hold-breath button: shown while the scope is up, and held down it stills
// the scope's sway as Shift does on a desktop; let go, the breath goes out again.

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/ui_button.h"

namespace veldt::game {

class GunHanddle;

class HoldBreathButton : public Component {
  VELDT_COMPONENT(HoldBreathButton)
 public:
  GunHanddle* gunHanddle = nullptr;  // the fire control whose rifle's scope counts
  UiButton* button = nullptr;        // the button, on an object of its own that this shows

  static void describe(Describe<HoldBreathButton>& d);
  void update() override;

 private:
  bool holding_ = false;
};

}  // namespace veldt::game
