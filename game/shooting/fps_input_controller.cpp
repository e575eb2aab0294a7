/*
 * Polls the desktop input once per update and passes it to the view controller and the gun handler
 * that awake finds on the same object. The two are checked separately, so the gun keys work
 * without a view controller and the view works without a gun handler.
 */
#include "game/shooting/fps_input_controller.h"

#include "engine/core/world.h"
#include "engine/physics/character_motor.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/gun_handdle.h"
#include "game/shooting/mouse_lock.h"

namespace veldt::game {

void FPSInputController::describe(Describe<FPSInputController>& d) {
  d.field("gunHanddle", &FPSInputController::gunHanddle)
      .field("FPSmotor", &FPSInputController::FPSmotor);
}

void FPSInputController::awake() {
  FPSmotor = object().get_component<FPSController>();
  gunHanddle = object().get_component<GunHanddle>();
}

void FPSInputController::start() {
  MouseLock::MouseLocked(true);
}

void FPSInputController::update() {
  const Input& in = world().input();
  if (FPSmotor) {
    FPSmotor->mouseDirection = {in.get_axis("Mouse X"), in.get_axis("Mouse Y")};
    FPSmotor->Move({in.get_axis("Horizontal"), 0, in.get_axis("Vertical")});
    FPSmotor->Jump(in.get_button("Jump"));
    bool shift = in.get_key("left shift");
    // Repeated while Shift is down, because the controller keeps easing the multiplier back to 1;
    // on release the sprint fades out instead of stopping dead.
    if (shift) FPSmotor->Boost(1.7f);
    // Shift both sprints and holds the breath.
    FPSmotor->breathHolderValtarget = shift ? 0 : 1;
  }
  if (!gunHanddle) return;
  if (in.get_button("Fire1")) gunHanddle->Shoot();
  float wheel = in.get_axis("Mouse ScrollWheel");
  // Only the sign of the wheel counts: -0.1 and -3 both ask for one step down.
  if (wheel < 0) gunHanddle->ZoomAdjust(-1);
  if (wheel > 0) gunHanddle->ZoomAdjust(1);
  if (in.get_key_down("r")) gunHanddle->Reload();
  if (in.get_key_down("q")) gunHanddle->SwitchGun();
  if (in.get_key_down("z")) gunHanddle->OffsetAdjust({0, -1});
  if (in.get_key_down("x")) gunHanddle->OffsetAdjust({0, 1});
  if (in.get_key_down("c")) gunHanddle->OffsetAdjust({-1, 0});
  if (in.get_key_down("v")) gunHanddle->OffsetAdjust({1, 0});
}

}  // namespace veldt::game
