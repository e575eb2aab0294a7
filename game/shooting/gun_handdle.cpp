#include "game/shooting/gun_handdle.h"

#include "engine/core/world.h"
#include "engine/res/log.h"
#include "engine/view/camera.h"
#include "game/shooting/fps_controller.h"
#include "game/shooting/gun.h"
#include "game/state/game_data_manager.h"

namespace veldt::game {

void GunHanddle::describe(Describe<GunHanddle>& d) {
  d.field("countshoot", &GunHanddle::countshoot)
      .field("FPScamera", &GunHanddle::FPScamera)
      .field("Guns", &GunHanddle::Guns)
      .field("GunIndex", &GunHanddle::GunIndex)
      .field("CurrentGun", &GunHanddle::CurrentGun)
      .method("shootnew", &GunHanddle::shootnew)
      .method("shootnew1", &GunHanddle::shootnew1)
      .method("ZoomToggle", &GunHanddle::ZoomToggle)
      .method("Zoom", &GunHanddle::Zoom)
      .method("ChangeZoom", &GunHanddle::ChangeZoom)
      .method("Reload", &GunHanddle::Reload)
      .method("ZoomAdjust", &GunHanddle::ZoomAdjust)
      .method("SwitchGun", static_cast<void (GunHanddle::*)(int)>(&GunHanddle::SwitchGun))
      .method("HoldBreath", &GunHanddle::HoldBreath)
      .method("Shoot", &GunHanddle::Shoot);
}

void GunHanddle::start() {
  countshoot = 0;
  if (Guns.empty()) Guns = object().get_components_in_children<Gun>(true);
  // The guns get their camera and its unzoomed field of view before SwitchGun activates one of
  // them.
  for (Gun* gun : Guns) {
    if (!gun) continue;
    gun->NormalCamera = FPScamera;
    if (FPScamera) gun->fovTemp = FPScamera->field_of_view;
  }
  SwitchGun(0);
}

void GunHanddle::update() {
  auto* record = GameDataManager::Instance();
  if (!record->isShow) return;
  // An interstitial advert is about to cover the screen.
  if (CurrentGun) CurrentGun->Zooming = false;
  // Clearing the flag makes this a one-time response; left set, it would force the scope down
  // every frame.
  record->isShow = false;
}

void GunHanddle::shootnew() {
  if (countshoot++ == 0) {
    // The mission's lion hears the first shot, whichever script on "LION" listens for it. A
    // scene without it still fires.
    SceneObject* lion = world().find("LION");
    if (!lion || !lion->send_message("setshootbool"))
      log_line("shootnew: no LION that hears the shot (setshootbool) in this scene");
  }
  if (CurrentGun) CurrentGun->Shoot();
}

void GunHanddle::shootnew1() {
  if (CurrentGun) CurrentGun->Shoot();
}

void GunHanddle::ZoomToggle() {
  auto* record = GameDataManager::Instance();
  // The rifle's own state decides, not the flag alone: a scope dropped by something else (a
  // mission's ChangeZoom, a pause, a reload, an advert) left the flag set, and the player's
  // next press then did nothing visible.
  const bool raised = CurrentGun ? CurrentGun->Zooming : record->isZoom;
  if (CurrentGun && !raised) {
    CurrentGun->ZoomToggle();
    record->isZoom = true;
  } else if (raised) {
    if (CurrentGun) CurrentGun->Zooming = false;
    record->isZoom = false;
  }
}

void GunHanddle::Zoom() {
  if (CurrentGun) CurrentGun->Zoom();
}

void GunHanddle::ChangeZoom() {
  if (CurrentGun) CurrentGun->ChangeZoom();
}

void GunHanddle::Reload() {
  if (CurrentGun) CurrentGun->Reload();
}

void GunHanddle::ZoomAdjust(int delta) {
  if (CurrentGun) CurrentGun->ZoomDelta(delta);
}

void GunHanddle::OffsetAdjust(Vec2 delta) {
  if (CurrentGun) CurrentGun->OffsetAdjust(delta);
}

void GunHanddle::SwitchGun(int index) {
  // With no enabled camera the switch is refused before any gun is touched, so the current one
  // stays active.
  if (!FPScamera || !FPScamera->enabled()) return;
  for (Gun* gun : Guns)
    if (gun) gun->SetActive(false);
  // A bad index or an empty slot returns after the guns were switched off, with GunIndex and
  // CurrentGun unchanged.
  if (index < 0 || index >= int(Guns.size()) || !Guns[size_t(index)]) return;
  GunIndex = index;
  CurrentGun = Guns[size_t(index)];
  CurrentGun->SetActive(true);
}

void GunHanddle::SwitchGun() {
  // Wraps round: with three guns, index 2 gives 3, which becomes 0.
  int next = GunIndex + 1;
  SwitchGun(next >= int(Guns.size()) ? 0 : next);
}

void GunHanddle::HoldBreath(int noiseMult) {
  if (auto* view = object().get_component_in_children<FPSController>(true))
    view->breathHolderValtarget = float(noiseMult);
}

}  // namespace veldt::game
