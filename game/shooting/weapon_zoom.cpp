/*
 * Hides the models below this object and draws the scope while the camera is enabled and its field
 * of view is at or below the threshold. Starting collects those objects and, if no camera was set,
 * looks one up. Each update then sets the zoom flag and switches the objects to match, and the
 * overlay step only reads that flag. Without a camera, the flag and the objects stay as they are.
 */
#include "game/shooting/weapon_zoom.h"

#include "engine/core/overlay.h"
#include "engine/core/world.h"
#include "engine/view/camera.h"
#include "engine/view/visual.h"
#include "game/shooting/crosshair.h"

namespace veldt::game {

void WeaponZoom::describe(Describe<WeaponZoom>& d) {
  d.field("CrosshairImg", &WeaponZoom::CrosshairImg)
      .field("CrosshairZoom", &WeaponZoom::CrosshairZoom)
      .field("CrosshairImgSize", &WeaponZoom::CrosshairImgSize)
      .field("FPSCamera", &WeaponZoom::FPSCamera)
      .field("ThresholdFOV", &WeaponZoom::ThresholdFOV)
      .field("IsZoom", &WeaponZoom::IsZoom);
}

void WeaponZoom::record() {
  objectTemp.clear();
  for (Visual* v : object().get_components_in_children<Visual>(true))
    objectTemp.push_back(&v->object());
  saved = true;
}

void WeaponZoom::start() {
  record();
  if (!FPSCamera && object().parent())
    if (SceneObject* cam = world().find("FPSCamera")) FPSCamera = cam->get_component<Camera>();
}

void WeaponZoom::update() {
  if (!FPSCamera) return;
  IsZoom = FPSCamera->field_of_view <= ThresholdFOV && FPSCamera->enabled();
  if (IsZoom && !saved) record();
  for (SceneObject* o : objectTemp)
    if (o != &object()) o->set_active(!IsZoom);
}

void WeaponZoom::on_overlay(Overlay& overlay) {
  if (!IsZoom) {
    Crosshair::draw(overlay, CrosshairImg, CrosshairImgSize);
    return;
  }
  if (CrosshairZoom.empty()) return;
  // On a 1920 by 1080 overlay the side is 1944, so the square starts at x -12, y -432 and covers
  // the whole screen.
  float side = 1.8f * float(overlay.height);
  overlay.draw_texture(
      {(float(overlay.width) - side) / 2, (float(overlay.height) - side) / 2, side, side},
      CrosshairZoom);
}

}  // namespace veldt::game
