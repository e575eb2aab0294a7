/*
 * Routes the touch areas to the view controller and the gun. Each frame the aim drag, movement and
 * jump go to the controller, then shooting and zooming to the gun. Each touch area is optional,
 * but without a controller update() reads none of them, the gun's included.
 */
#include "game/shooting/fps_input_controller_mobile.h"

#include "engine/core/world.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/gun_handdle.h"
#include "game/shooting/touch_screen_val.h"

namespace veldt::game {

void FPSInputControllerMobile::describe(Describe<FPSInputControllerMobile>& d) {
  d.field("gunHanddle", &FPSInputControllerMobile::gunHanddle)
      .field("FPSmotor", &FPSInputControllerMobile::FPSmotor)
      .field("touchMove", &FPSInputControllerMobile::touchMove)
      .field("touchAim", &FPSInputControllerMobile::touchAim)
      .field("touchShoot", &FPSInputControllerMobile::touchShoot)
      .field("touchZoom", &FPSInputControllerMobile::touchZoom)
      .field("TouchSensMult", &FPSInputControllerMobile::TouchSensMult);
}

void FPSInputControllerMobile::awake() {
  // These lookups replace whatever the scene assigned to the two fields, with null when the object
  // lacks the component.
  FPSmotor = object().get_component<FPSController>();
  gunHanddle = object().get_component<GunHanddle>();
}

void FPSInputControllerMobile::update() {
  if (!FPSmotor) return;
  if (touchAim) {
    // The drag as the aim turns by it (y up, in the input layer's aim pixels), so a thumb's
    // sweep turns alike on every screen.
    FPSmotor->mouseDirection =
        world().input().aim_drag(touchAim->OnDragDirection(true)) * TouchSensMult;
  }
  if (touchMove) {
    Vec2 m = touchMove->OnTouchDirection(false);
    // The touch's y feeds the z axis of the move; the vertical part stays 0.
    FPSmotor->Move({m.x, 0, m.y});
  }
  FPSmotor->Jump(world().input().get_button("Jump"));
  // The touch is polled before the gun is checked, so a press is read even with no gun.
  if (touchShoot && touchShoot->OnTouchPress() && gunHanddle) gunHanddle->Shoot();
  if (touchZoom && touchZoom->OnTouchRelease() && gunHanddle) gunHanddle->ZoomToggle();
}

void FPSInputControllerMobile::on_overlay(Overlay& overlay) {
  // Drawn even without a controller, when update() does nothing.
  for (TouchScreenVal* area : {touchMove, touchAim, touchShoot, touchZoom})
    if (area) area->Draw(overlay);
}

}  // namespace veldt::game
