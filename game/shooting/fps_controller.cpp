/*
 * Holds the view as two pairs of angles: input adds to rotationXtemp and rotationYtemp, and update
 * moves rotationX and rotationY part of the way towards them before apply_rotation builds the
 * turn. start must run first, because it stores the resting rotation and camera pose from which
 * the turn and the walking bob are measured. The fixed step moves the camera around that pose,
 * while aim_at skips the smoothing by writing both angles of a pair.
 */
#include "game/shooting/fps_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/view/camera.h"
#include "game/shooting/shot_random.h"

namespace veldt::game {

void FPSController::describe(Describe<FPSController>& d) {
  d.field("motor", &FPSController::motor)
      .field("mouseDirection", &FPSController::mouseDirection)
      .field("FPSCamera", &FPSController::FPSCamera)
      .field("FPSmain", &FPSController::FPSmain)
      .field("GunView", &FPSController::GunView)
      .field("sensitivityXMult", &FPSController::sensitivityXMult)
      .field("sensitivityYMult", &FPSController::sensitivityYMult)
      .field("sensitivityX", &FPSController::sensitivityX)
      .field("sensitivityY", &FPSController::sensitivityY)
      .field("minimumX", &FPSController::minimumX)
      .field("maximumX", &FPSController::maximumX)
      .field("minimumY", &FPSController::minimumY)
      .field("maximumY", &FPSController::maximumY)
      .field("delayMouse", &FPSController::delayMouse)
      .field("noiseX", &FPSController::noiseX)
      .field("noiseY", &FPSController::noiseY)
      .field("Noise", &FPSController::Noise)
      .field("rotationX", &FPSController::rotationX)
      .field("rotationY", &FPSController::rotationY)
      .field("rotationXtemp", &FPSController::rotationXtemp)
      .field("rotationYtemp", &FPSController::rotationYtemp)
      .field("noisedeltaX", &FPSController::noisedeltaX)
      .field("noisedeltaY", &FPSController::noisedeltaY)
      .field("stunY", &FPSController::stunY)
      .field("breathHolderValtarget", &FPSController::breathHolderValtarget)
      .field("breathHolderVal", &FPSController::breathHolderVal)
      .field("direction", &FPSController::direction)
      .field("rotationDif", &FPSController::rotationDif)
      .field("lastRotation", &FPSController::lastRotation)
      .field("localCameraRotationOffset", &FPSController::localCameraRotationOffset)
      .method("Jump", &FPSController::Jump)
      .method("Boost", &FPSController::Boost)
      .method("Holdbreath", &FPSController::Holdbreath)
      .method("Stun", &FPSController::Stun)
      .method("HideGun", &FPSController::HideGun);
}

// Takes off at most one full turn before limiting: 400 becomes 40 and -370 becomes -10, but -800
// becomes -440 and ends at min.
float FPSController::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return clamp(angle, min, max);
}

void FPSController::start() {
  if (!FPSCamera) FPSCamera = object().get_component_in_children<Camera>(true);
  if (FPSCamera) {
    localCameraPositionTemp = FPSCamera->object().local_position();
    localCameraRotationTemp = FPSCamera->object().local_rotation();
  }
  if (!motor) motor = object().get_component<CharacterMotor>();
  // Physics contacts must not tip the player over, since the view is turned by the angles here.
  if (auto* body = object().get_component<Rigidbody>()) body->freezeRotation = true;
  originalRotation = aimed().local_rotation();
}

void FPSController::update() {
  const Time& time = world().time();
  float dt = time.delta_time();
  float s = time.time_scale;
  // Eases back to 1 in game time, so a boost has to be repeated to last: 1.7 falls to 1.686 after
  // a frame of 0.02 seconds.
  if (motor) motor->speedMultiplier += (1 - motor->speedMultiplier) * dt;
  // Recoil loses a twentieth per frame, whatever the frame's length: 20, 19, 18.05.
  stunY += (0 - stunY) / 20;
  if (Noise) {
    float t = time.game();
    int r1 = random_range(-10, 10);
    int r2 = random_range(-10, 10);
    // The sway drifts a hundredth of the way towards a new random goal, so the jumpy draws come
    // out as a slow wander. The time scale slows it along with the game.
    noisedeltaX += s * (noiseX * std::cos(t) * float(r1) / 5 - noisedeltaX) / 100;
    noisedeltaY += s * (noiseY * std::sin(t) * float(r2) / 5 - noisedeltaY) / 100;
  } else {
    noisedeltaX = noisedeltaY = 0;
  }
  // Holding the breath takes breathHolderVal towards 0, which stills the sway but leaves the
  // player's own input at full strength.
  rotationXtemp +=
      mouseDirection.x * sensitivityX * sensitivityXMult + noisedeltaX * breathHolderVal;
  rotationYtemp +=
      mouseDirection.y * sensitivityY * sensitivityYMult + noisedeltaY * breathHolderVal;
  // With a delayMouse of 3 at normal speed, a gap of 9 degrees shrinks to 6 and then to 4.
  // delayMouse is a divisor and must not be 0.
  rotationX += (rotationXtemp - rotationX) / delayMouse * s;
  rotationY += (rotationYtemp - rotationY) / delayMouse * s;
  // Both angles restart together; resetting one alone would make the smoothing swing the view
  // through a whole turn.
  if (rotationX >= 360 || rotationX <= -360) rotationX = rotationXtemp = 0;
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  // Without this limit, input pushed past the tilt limit would pile up and have to be undone
  // before the view moved back.
  rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);
  apply_rotation();
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10;
  if (FPSCamera) {
    Vec3 e = FPSCamera->object().euler();
    // The turn made since the last frame, which Gun::fixed_update uses to make the rifle model
    // lag.
    rotationDif = e - lastRotation;
    lastRotation = e;
  }
}

// Starts from originalRotation each time, so no turn accumulates. Recoil joins the tilt only here,
// after the limits: it can lift the view past maximumY, and the view settles back as stunY fades.
void FPSController::apply_rotation() {
  // Positive tilt looks up, so the recoil lifts the view.
  aimed().set_local_rotation(originalRotation * Quat::angle_axis(rotationX, Vec3::up()) *
                             Quat::angle_axis(rotationY + stunY, -Vec3::right()));
}

void FPSController::fixed_update() {
  if (!motor) return;
  const Time& time = world().time();
  float step = time.fixed_delta;
  // The speed is halved first, so the bob thresholds of 3 and 1 stand for real speeds of 6 and 2.
  float speed = movement_speed() * 0.5f;
  // At rest the zero frequency freezes the bob, leaving a constant height offset of 0.3.
  float f = 0, a = 1;
  if (speed > 3) {
    f = 1.8f;
    a = 2;
  } else if (speed > 1) {
    f = 1;
  }
  // A kick set through CameraForceRotation or by the rifle fades out here.
  localCameraRotationOffset = lerp(localCameraRotationOffset, Vec3{}, 3 * step);
  if (!FPSCamera) return;
  SceneObject& cam = FPSCamera->object();
  float t = time.game();
  Vec3 bob{a * 0.2f * std::sin(5 * f * t), a * 0.3f * std::cos(10 * f * t), 0};
  cam.set_local_position(lerp(cam.local_position(), localCameraPositionTemp + bob, 3 * step));
  Quat target = Quat::euler(localCameraRotationTemp.euler_degrees() + localCameraRotationOffset);
  cam.set_local_rotation(slerp(cam.local_rotation(), target, clamp(3 * step, 0, 1)));
}

void FPSController::Move(Vec3 directionVector) {
  direction = directionVector;
  Vec3 v = directionVector;
  // A zero vector has no direction to normalise.
  if (!(v == Vec3{})) {
    float l = length(v);
    // Squaring gives finer control at low deflection: half a stick walks at a quarter of the
    // speed. The cap keeps a diagonal of length 1.41 from being faster than straight ahead.
    float k = std::min(1.0f, l);
    v = normalized(v) * (k * k);
  }
  // Only the heading is used, so looking up or down does not slow the walk.
  Vec3 e = aimed().rotation().euler_degrees();
  // A released stick stops the walk: the motor is given the zero vector too.
  if (motor) motor->inputMoveDirection = Quat::euler({0, e.y, 0}) * v;
}

void FPSController::Jump(bool jump) {
  if (motor) motor->inputJump = jump;
}

void FPSController::Boost(float mult) {
  if (motor) motor->speedMultiplier = mult;
}

void FPSController::HideGun(bool visible) {
  if (GunView) GunView->set_enabled(visible);
}

float FPSController::movement_speed() const {
  return motor ? length(motor->velocity()) : 0;
}

void FPSController::aim_at(Vec3 target) {
  if (!FPSCamera) return;
  SceneObject& a = aimed();
  // A few passes settle the parallax of a camera that sits off the turning point.
  for (int pass = 0; pass < 3; ++pass) {
    Quat parent = a.parent() ? a.parent()->rotation() : Quat::identity();
    // Expresses the target in the frame where both angles are 0, so the offset reads directly as
    // yaw and pitch: (1, 0, 1) gives a yaw of 45 and a pitch of 0.
    Vec3 d = (parent * originalRotation).inverse() * (target - FPSCamera->object().position());
    // A target at the camera itself gives no direction, so the view stays as it is.
    if (length_squared(d) < 1e-12f) return;
    float yaw = std::atan2(d.x, d.z) * kRad2Deg;
    float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kRad2Deg;
    // Writing both angles leaves update no gap to smooth away afterwards.
    rotationX = rotationXtemp = ClampAngle(yaw, minimumX, maximumX);
    rotationY = rotationYtemp = ClampAngle(pitch, minimumY, maximumY);
    apply_rotation();
  }
}

void FPSController::aim_at(const SceneObject& target) {
  const auto* collider = target.get_component<Collider>();
  aim_at(collider ? target.transform_point(collider->center) : target.position());
}

}  // namespace veldt::game
