/*
 * Steers the action camera through a shot: firing resets it, a target detected ahead makes it
 * follow beside the bullet in slow motion, and the strike releases it. The handlers finish by
 * passing the event on to the base preset.
 */
#include "game/shooting/ap_slowmotion.h"

#include "engine/core/scene_object.h"
#include "game/shooting/vz_action_camera.h"

namespace veldt::game {

void AP_Slowmotion::Shoot(SceneObject& bullet) {
  if (ActionCam) {
    ActionCam->ObjectLookAt = nullptr;
    ActionCam->InAction = ActionCam->Follow = false;
    ActionCam->FOVTarget = 20;
  }
  Vz_ActionPreset::Shoot(bullet);
}

void AP_Slowmotion::FirstDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  // A camera already in action keeps its place and its pace.
  if (ActionCam && !ActionCam->InAction) {
    ActionCam->Follow = true;
    ActionCam->SetPosition(beside(bullet, ZoomMulti, 2 * ZoomMulti), false);
    slow(0.1f, 1, false);
  }
  Vz_ActionPreset::FirstDetected(bullet, zone, point);
}

void AP_Slowmotion::TargetHited(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) {
  if (ActionCam) {
    ActionCam->ClearTarget();
    ActionCam->FOVTarget = ActionCam->fovTemp;
  }
  Vz_ActionPreset::TargetHited(bullet, zone, point);
}

}  // namespace veldt::game
