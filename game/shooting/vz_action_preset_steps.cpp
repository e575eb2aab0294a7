/*
 * Supplies the bullet camera presets' common steps, which mark the camera's progress flags and
 * start its take-over and slow motion. The event steps tolerate a missing camera; take_over and
 * slow do not, so a variant must check ActionCam before calling them.
 */
#include "game/shooting/vz_action_preset.h"

#include "engine/core/world.h"
#include "game/shooting/vz_action_camera.h"

namespace veldt::game {

void Vz_ActionPreset::Initialize() {
  ActionCam = world().find_component<Vz_ActionCamera>(true);
}

void Vz_ActionPreset::start() {
  Initialize();
}

void Vz_ActionPreset::FirstDetected(SceneObject&, Vz_BulletHiter&, Vec3) {
  if (ActionCam) ActionCam->Detected = true;
}

void Vz_ActionPreset::TargetDetected(SceneObject&, Vz_BulletHiter&, Vec3) {
  if (ActionCam) ActionCam->Detected = true;
}

void Vz_ActionPreset::TargetHited(SceneObject&, Vz_BulletHiter&, Vec3) {
  if (ActionCam) ActionCam->HitTarget = true;
}

// After a hit the camera keeps the screen until its own time runs out.
void Vz_ActionPreset::OnBulletDestroy() {
  if (!ActionCam || ActionCam->HitTarget) return;
  // A bullet that hit nothing hands the screen back at normal speed.
  ActionCam->ClearTarget();
  ActionCam->timeScaleTarget = 1;
  // Needed beside the target: with another time system, time_control leaves the scale alone unless
  // this flag is set.
  ActionCam->timeSetByVzK = true;
}

void Vz_ActionPreset::take_over(float seconds) {
  ActionCam->TimeDuration = seconds;
  ActionCam->timeTemp = world().time().real();
  ActionCam->CollisionEnabled = true;
  ActionCam->setTarget();
}

void Vz_ActionPreset::slow(float scale, float seconds, bool now) {
  if (now) {
    ActionCam->SlowmotionNow(scale, seconds);
  } else {
    ActionCam->Slowmotion(scale, seconds);
  }
}

Vec3 Vz_ActionPreset::beside(const SceneObject& bullet, float right, float back) {
  return bullet.position() + bullet.right() * right - bullet.forward() * back;
}

}  // namespace veldt::game
