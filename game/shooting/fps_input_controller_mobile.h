#pragma once
// Touch input for the view: a swipe area aims, a joystick area walks, a press area shoots (a
// no-op: the on-screen fire buttons fire) and lifting a finger in the zoom area toggles the
// scope.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class FPSController;
class GunHanddle;
class TouchScreenVal;

class FPSInputControllerMobile : public Component {
  VELDT_COMPONENT(FPSInputControllerMobile)
 public:
  GunHanddle* gunHanddle = nullptr;
  FPSController* FPSmotor = nullptr;
  TouchScreenVal* touchMove = nullptr;
  TouchScreenVal* touchAim = nullptr;
  TouchScreenVal* touchShoot = nullptr;
  TouchScreenVal* touchZoom = nullptr;
  float TouchSensMult = 0.05f;

  static void describe(Describe<FPSInputControllerMobile>& d);

  void awake() override;
  void update() override;
  void on_overlay(Overlay& overlay) override;
};

}  // namespace veldt::game
