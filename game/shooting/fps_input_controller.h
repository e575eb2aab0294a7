#pragma once
// Desktop input for the view: the mouse aims, the keys walk, Shift sprints and holds the
// breath, the wheel changes the zoom level, R reloads, Q switches the rifle and Z, X, C, V
// adjust the aim offset.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class FPSController;
class GunHanddle;

class FPSInputController : public Component {
  VELDT_COMPONENT(FPSInputController)
 public:
  GunHanddle* gunHanddle = nullptr;
  FPSController* FPSmotor = nullptr;

  static void describe(Describe<FPSInputController>& d);

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace veldt::game
