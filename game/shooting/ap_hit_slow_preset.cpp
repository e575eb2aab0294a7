/*
 * Replaces two stages of AP_FastHit and inherits its Shoot and FirstDetected. The camera is placed
 * by the hit point, not by the zone's object.
 */
#include "game/shooting/ap_hit_slow_preset.h"

#include "game/shooting/vz_action_camera.h"

namespace veldt::game {

void AP_HitSlowPreset::TargetDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  if (ActionCam) {
    ActionCam->SetLookAtPosition(point);
    ActionCam->Follow = false;
    slow(0.02f, 3, true);
    ActionCam->SetPositionDistance(point, false);
    take_over(3);
    ActionCam->FOVTarget = 35;
  }
  // Goes straight to Vz_ActionPreset: AP_FastHit's version would aim at the zone and ask for a 0.2
  // slowdown instead.
  Vz_ActionPreset::TargetDetected(bullet, zone, point);
}

void AP_HitSlowPreset::TargetHited(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  if (ActionCam && !ActionCam->Detected) {
    ActionCam->SetPositionDistance(point, false);
    take_over(3);
    // Taken from protected members, so a derived preset can change them.
    slow(hit_scale_, hit_seconds_, true);
    ActionCam->Follow = false;
    ActionCam->ObjectLookAt = nullptr;
  }
  Vz_ActionPreset::TargetHited(bullet, zone, point);
}

}  // namespace veldt::game
