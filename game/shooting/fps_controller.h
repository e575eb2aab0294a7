#pragma once
// The view controller on the player object: turns the view by the aim input with smoothing,
// limits and recoil, adds scope sway, bobs the camera while walking and hands movement and
// jump input to the character motor.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class Camera;
class CharacterMotor;
}  // namespace veldt

namespace veldt::game {

class FPSController : public Component {
  VELDT_COMPONENT(FPSController)
 public:
  CharacterMotor* motor = nullptr;
  Vec2 mouseDirection;
  Camera* FPSCamera = nullptr;
  SceneObject* FPSmain = nullptr;
  Camera* GunView = nullptr;
  float sensitivityXMult = 1;
  float sensitivityYMult = 1;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float delayMouse = 3;
  float noiseX = 0.1f;
  float noiseY = 0.1f;
  bool Noise = false;
  float rotationX = 0;
  float rotationY = 0;
  float rotationXtemp = 0;
  float rotationYtemp = 0;
  Quat originalRotation;
  float noisedeltaX = 0;
  float noisedeltaY = 0;
  float stunY = 0;
  float breathHolderValtarget = 1;
  float breathHolderVal = 1;
  Vec3 direction;
  Vec3 rotationDif;
  Vec3 lastRotation;
  Vec3 localCameraPositionTemp;
  Quat localCameraRotationTemp;
  Vec3 localCameraRotationOffset;

  static void describe(Describe<FPSController>& d);

  void Move(Vec3 directionVector);
  void Jump(bool jump);
  void Aim(Vec2 aimDirection) { mouseDirection = aimDirection; }
  void Boost(float mult);
  void Holdbreath(float val) { breathHolderValtarget = val; }
  void Stun(float val) { stunY = val; }
  void CameraForceRotation(Vec3 axis) { localCameraRotationOffset = axis; }
  void HideGun(bool visible);
  static float ClampAngle(float angle, float min, float max);

  // Turns the view at once so the view camera looks at `target` (within the tilt limits):
  // how a bot or the sim aims through this controller.
  void aim_at(Vec3 target);
  // The same at the centre of the object's collider (its position without one).
  void aim_at(const SceneObject& target);
  // The player's movement speed (the character motor's velocity), 0 without a motor.
  float movement_speed() const;

  void start() override;
  void update() override;
  void fixed_update() override;

 private:
  SceneObject& aimed() const { return FPSmain ? *FPSmain : object(); }
  void apply_rotation();
};

}  // namespace veldt::game
