/*
 * Moves the camera to the bullet when fired, then to the target's zone once one is found, with
 * short slowdowns on the way. A strike that was not detected ahead gets its camera move in
 * TargetHited instead. Each handler ends in the base class, even without a camera.
 */
#include "game/shooting/ap_fast_hit.h"

#include "engine/core/scene_object.h"
#include "engine/res/log.h"
#include "game/shooting/vz_action_camera.h"
#include "game/shooting/vz_bullet_hiter.h"

namespace veldt::game {

void AP_FastHit::Shoot(SceneObject& bullet) {
  if (ActionCam) {
    ActionCam->FOVTarget = 20;
    ActionCam->SetPosition(bullet.position(), false);
  }
  Vz_ActionPreset::Shoot(bullet);
}

void AP_FastHit::FirstDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  // Only time changes here; the camera stays put until TargetDetected.
  if (ActionCam && !ActionCam->InAction) slow(0.5f, 0.3f, false);
  Vz_ActionPreset::FirstDetected(bullet, zone, point);
}

void AP_FastHit::TargetDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  if (ActionCam) {
    ActionCam->ObjectLookAt = &zone.object();
    ActionCam->Follow = false;
    slow(0.2f, 0.2f, false);
    ActionCam->SetPositionDistance(zone.object().position(), false);
    take_over(2);
    // Reads the name through ObjectLookAt, which was set to the zone's object above.
    log_line(">>>" + ActionCam->ObjectLookAt->name);
  }
  Vz_ActionPreset::TargetDetected(bullet, zone, point);
}

void AP_FastHit::TargetHited(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  // When Detected is set, the view chosen by TargetDetected is left alone.
  if (ActionCam && !ActionCam->Detected) {
    ActionCam->SetPositionDistance(zone.object().position(), false);
    ActionCam->FOVTarget = ActionCam->fovTemp;
    ActionCam->Follow = false;
    ActionCam->ObjectLookAt = nullptr;
  }
  Vz_ActionPreset::TargetHited(bullet, zone, point);
}

}  // namespace veldt::game
