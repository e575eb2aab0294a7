/*
 * Steers the action camera through the stages of a shot: fired, first target ahead, target found,
 * struck. The detected flag links the stages: Shoot clears it, FirstDetected sets it when it takes
 * the camera, and TargetHited uses it to choose the final view. Every stage hands on to
 * Vz_ActionPreset at the end, with or without a camera.
 */
#include "game/shooting/ap_bullet_follow_preset.h"

#include "engine/core/scene_object.h"
#include "game/shooting/vz_action_camera.h"

namespace veldt::game {

void AP_BulletFollowPreset::Shoot(SceneObject& bullet) {
  if (ActionCam) {
    detected = false;
    ActionCam->FOVTarget = 20;
    ActionCam->InAction = false;
    ActionCam->ObjectLookAt = &bullet;
    ActionCam->SetPosition(bullet.position(), false);
  }
  Vz_ActionPreset::Shoot(bullet);
}

void AP_BulletFollowPreset::FirstDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  // Skipped while the camera is already in action, which also leaves detected as it was.
  if (ActionCam && !ActionCam->InAction) {
    ActionCam->ObjectLookAt = &bullet;
    ActionCam->Follow = true;
    take_over(10);
    slow(0.5f, 3, true);
    ActionCam->LengthMult = 0.2f;
    ActionCam->SetPosition(beside(bullet, ZoomMulti, ZoomMulti), ActionCam->Detected);
    ActionCam->CameraOffset = {-1, 0, 0};
    detected = true;
  }
  Vz_ActionPreset::FirstDetected(bullet, zone, point);
}

void AP_BulletFollowPreset::TargetDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  if (ActionCam && !ActionCam->HitTarget) {
    ActionCam->Follow = true;
    take_over(10);
    // Much slower than the 0.5 of the first detection.
    slow(0.015f, 10, false);
    ActionCam->LengthMult = 0.2f;
    ActionCam->SetPosition(beside(bullet, ZoomMulti, ZoomMulti), ActionCam->Detected);
    ActionCam->CameraOffset = {1, 0, 0};
  }
  Vz_ActionPreset::TargetDetected(bullet, zone, point);
}

void AP_BulletFollowPreset::TargetHited(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  if (ActionCam) {
    if (detected) {
      take_over(2);
      ActionCam->ObjectLookAt = nullptr;
      slow(0.1f, 1.6f, true);
      ActionCam->Follow = false;
      // Passing the camera's own position makes it stay where the follow left it.
      ActionCam->SetPosition(ActionCam->object().position(), ActionCam->Detected);
      ActionCam->FOVTarget = ActionCam->fovTemp;
    } else {
      ActionCam->FOVTarget = 20;
      take_over(2);
      ActionCam->ObjectLookAt = nullptr;
      slow(0.1f, 1.6f, true);
      ActionCam->Follow = false;
      // The camera was not taken beside the bullet, so it is placed short of the strike, back
      // along the flight: 5 units when ZoomMulti is 1.
      ActionCam->SetPosition(point - bullet.forward() * (5 * ZoomMulti), false);
      ActionCam->SetLookAtPosition(point);
    }
  }
  Vz_ActionPreset::TargetHited(bullet, zone, point);
}

}  // namespace veldt::game
