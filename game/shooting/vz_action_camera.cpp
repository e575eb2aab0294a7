/*
 * Takes the screen from the other cameras for a limited real time, moves and aims its own view,
 * and bends the game's time scale. Presets set targets through the setters; update eases the time
 * scale and ends an expired take-over, while fixed_update moves the camera and then probes for
 * walls and ground. Take-over and hand-back are a pair: CameraActive records which cameras and
 * listeners were on, and CameraRestore puts that back. All timers use the real clock, so slow
 * motion does not stretch them. Each write to the time scale goes through write_scale, so that a
 * foreign change can be told apart.
 */
#include "game/shooting/vz_action_camera.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/view/audio_listener.h"
#include "engine/view/camera.h"
#include "game/shooting/shot_random.h"
#include "game/shooting/vz_action_preset.h"
#include "game/shooting/vz_bullet_hiter.h"

namespace veldt::game {

namespace {

void set_listener(Camera& cam, bool on) {
  if (auto* listener = cam.object().get_component<AudioListener>()) listener->set_enabled(on);
}

bool listener_enabled(const Camera& cam) {
  auto* listener = cam.object().get_component<AudioListener>();
  return listener && listener->enabled();
}

}  // namespace

void Vz_ActionCamera::describe(Describe<Vz_ActionCamera>& d) {
  d.field("ActionPresets", &Vz_ActionCamera::ActionPresets)
      .field("PresetIndex", &Vz_ActionCamera::PresetIndex)
      .field("RandomIndex", &Vz_ActionCamera::RandomIndex)
      .field("FOVTarget", &Vz_ActionCamera::FOVTarget)
      .field("ObjectLookAt", &Vz_ActionCamera::ObjectLookAt)
      .field("lookAtPosition", &Vz_ActionCamera::lookAtPosition)
      .field("LookAtOffset", &Vz_ActionCamera::LookAtOffset)
      .field("cameraPosition", &Vz_ActionCamera::cameraPosition)
      .field("CameraOffset", &Vz_ActionCamera::CameraOffset)
      .field("Follow", &Vz_ActionCamera::Follow)
      .field("Length", &Vz_ActionCamera::Length)
      .field("LengthMult", &Vz_ActionCamera::LengthMult)
      .field("lengthCast", &Vz_ActionCamera::lengthCast)
      .field("Damping", &Vz_ActionCamera::Damping)
      .field("IgnoreCameraLayer", &Vz_ActionCamera::IgnoreCameraLayer)
      .field("ColliderOffset", &Vz_ActionCamera::ColliderOffset)
      .field("CollisionEnabled", &Vz_ActionCamera::CollisionEnabled)
      .field("onWallCollision", &Vz_ActionCamera::onWallCollision)
      .field("InAction", &Vz_ActionCamera::InAction)
      .field("Detected", &Vz_ActionCamera::Detected)
      .field("HitTarget", &Vz_ActionCamera::HitTarget)
      .field("TimeDuration", &Vz_ActionCamera::TimeDuration)
      .field("timeTemp", &Vz_ActionCamera::timeTemp)
      .field("timeScaleTarget", &Vz_ActionCamera::timeScaleTarget)
      .field("SlowTimeDuration", &Vz_ActionCamera::SlowTimeDuration)
      .field("slowtimeTemp", &Vz_ActionCamera::slowtimeTemp)
      .field("timeSetByVzK", &Vz_ActionCamera::timeSetByVzK)
      .field("HaveAnotherTimeSytem", &Vz_ActionCamera::HaveAnotherTimeSytem)
      .field("cameraTemp", &Vz_ActionCamera::cameraTemp)
      .field("MainCamera", &Vz_ActionCamera::MainCamera)
      .field("fovTemp", &Vz_ActionCamera::fovTemp)
      .field("SpotLight", &Vz_ActionCamera::SpotLight)
      .method("ActionBullet", &Vz_ActionCamera::ActionBullet)
      .method("setTarget", &Vz_ActionCamera::setTarget)
      .method("CameraActive", &Vz_ActionCamera::CameraActive)
      .method("CameraRestore", &Vz_ActionCamera::CameraRestore)
      .method("ClearTarget", &Vz_ActionCamera::ClearTarget)
      .method("ResetFOV", &Vz_ActionCamera::ResetFOV)
      .method("TimeSet", &Vz_ActionCamera::TimeSet)
      .method("TimeSetNow", &Vz_ActionCamera::TimeSetNow);
}

float Vz_ActionCamera::real_clock() const {
  return world().time().real();
}

// fovTemp is the view that ClearTarget and ResetFOV return to. The fixed step recorded here is the
// base write_scale multiplies, and it is static, so all cameras of this class share it.
void Vz_ActionCamera::start() {
  MainCamera = object().get_component<Camera>();
  if (MainCamera) fovTemp = MainCamera->field_of_view;
  initialFixedTimeStep = world().time().fixed_delta;
  cameraPosition = object().position();
  scale_written_ = world().time().time_scale;
}

// Null when there are no presets. A PresetIndex outside the list falls back to the random draw.
Vz_ActionPreset* Vz_ActionCamera::GetPresets() {
  if (ActionPresets.empty()) return nullptr;
  int count = int(ActionPresets.size());
  int index = random_range(0, count);  // drawn in both cases
  if (!RandomIndex && PresetIndex >= 0 && PresetIndex < count) index = PresetIndex;
  return ActionPresets[size_t(index)];
}

void Vz_ActionCamera::ActionBullet(float actionduration) {
  TimeDuration = actionduration;
  timeTemp = real_clock();
  CollisionEnabled = true;
  setTarget();
}

// CameraActive may switch off every camera it finds, this one included, so MainCamera has to be
// switched on after it.
void Vz_ActionCamera::setTarget() {
  InAction = true;
  CameraActive();
  if (MainCamera) {
    MainCamera->set_enabled(true);
    set_listener(*MainCamera, true);
  }
}

void Vz_ActionCamera::CameraActive() {
  // A second snapshot during a take-over would record the cameras as already off, and the restore
  // would leave them off.
  if (cameraTemp) return;
  cams = world().find_components<Camera>();
  cameraEnabledTemp.clear();
  audiolistenerEnabledTemp.clear();
  for (Camera* cam : cams) {
    cameraEnabledTemp.push_back(cam->enabled());
    audiolistenerEnabledTemp.push_back(listener_enabled(*cam));
    cam->set_enabled(false);
    set_listener(*cam, false);
  }
  cameraTemp = true;
}

void Vz_ActionCamera::CameraRestore() {
  if (!cameraTemp) return;
  cameraTemp = false;
  cams = world().find_components<Camera>();
  // A camera count that changed since the take-over leaves every camera as it is.
  if (cams.size() != cameraEnabledTemp.size()) return;
  // States are matched by position, so this relies on the search giving the cameras in the same
  // order as at the take-over.
  for (size_t i = 0; i < cams.size(); ++i) {
    cams[i]->set_enabled(cameraEnabledTemp[i] != 0);
    set_listener(*cams[i], audiolistenerEnabledTemp[i] != 0);
  }
}

// Gives back the screen and the view but leaves the time scale alone: time_control eases that on
// its own timer.
void Vz_ActionCamera::ClearTarget() {
  Follow = InAction = Detected = HitTarget = false;
  ObjectLookAt = nullptr;
  LengthMult = 1;
  lengthCast = 0;
  LookAtOffset = CameraOffset = {};
  FOVTarget = fovTemp;
  CameraRestore();
}

void Vz_ActionCamera::SetLookAtPosition(Vec3 pos) {
  lookAtPosition = pos;
  ObjectLookAt = nullptr;
}

// With blend, camera_update brings the camera to the new place; without it, the camera jumps there
// at once.
void Vz_ActionCamera::SetPosition(Vec3 position, bool blend) {
  cameraPosition = position;
  if (!blend) object().set_position(position);
}

void Vz_ActionCamera::SetPositionDistance(Vec3 position, bool blend) {
  lengthCast = Length * LengthMult;
  // CameraOffset is scaled by the distance here: at length 15 an offset of 0.1 upwards lifts the
  // camera by 1.5.
  cameraPosition = position + (-object().forward() + CameraOffset) * lengthCast;
  if (!blend) object().set_position(cameraPosition);
}

void Vz_ActionCamera::SetFOV(float target, bool blend) {
  FOVTarget = target;
  if (!blend && MainCamera) MainCamera->field_of_view = target;
}

// Sets just the target and its real-time limit; time_control eases towards it frame by frame.
void Vz_ActionCamera::Slowmotion(float timescale, float slowduration) {
  if (gives_way_to_a_freeze()) return;
  timeScaleTarget = timescale;
  timeSetByVzK = true;
  SlowTimeDuration = slowduration;
  slowtimeTemp = real_clock();
}

// Asking again for the current target does not restart the timer, so repeated calls cannot prolong
// the slow motion.
void Vz_ActionCamera::SlowmotionOnce(float timescale, float slowduration) {
  if (timeScaleTarget != timescale) Slowmotion(timescale, slowduration);
}

void Vz_ActionCamera::SlowmotionNow(float timescale, float slowduration) {
  // Slowmotion makes this check too but returns without a result, so without it here write_scale
  // would overwrite a freeze.
  if (gives_way_to_a_freeze()) return;
  Slowmotion(timescale, slowduration);
  write_scale(timescale);
}

// The timer is left as it was, so the target holds until the last slow motion's time is up.
void Vz_ActionCamera::TimeSet(float scale) {
  if (gives_way_to_a_freeze()) return;
  timeScaleTarget = scale;
  timeSetByVzK = true;
}

void Vz_ActionCamera::TimeSetNow(float scale) {
  if (gives_way_to_a_freeze()) return;
  TimeSet(scale);
  write_scale(scale);
}

// The expiry check comes before the loop because ClearTarget clears cameraTemp; the loop would
// otherwise switch the restored cameras off again. During a take-over the loop keeps the others
// off even if something enables them.
void Vz_ActionCamera::update() {
  time_control();
  if (real_clock() >= timeTemp + TimeDuration) ClearTarget();  // idle: cleared every frame
  if (cameraTemp)
    for (Camera* cam : cams)
      if (cam && cam != MainCamera) cam->set_enabled(false);
  if (MainCamera && SpotLight) SpotLight->set_active(MainCamera->enabled());
}

void Vz_ActionCamera::time_control() {
  if (gives_way_to_a_freeze()) return;
  // Without another time system the camera drives the time scale every frame, idle or not.
  if (!timeSetByVzK && HaveAnotherTimeSytem) return;
  // Each frame halves the gap: from 1 towards 0.1 the scale goes 0.55, 0.325, 0.2125. On the way
  // back from 0.5 it passes 0.999 on the ninth frame and is set to exactly 1.
  float scale = (world().time().time_scale + timeScaleTarget) / 2;
  if (real_clock() >= slowtimeTemp + SlowTimeDuration) timeScaleTarget = 1;
  // The camera lets go of the time scale only once it is back at 1: with another time system
  // nothing else would bring a slow motion back to normal speed.
  if (timeScaleTarget == 1 && scale > 1 - kBackToNormal) {
    scale = 1;
    timeSetByVzK = false;
  }
  write_scale(scale);
}

void Vz_ActionCamera::write_scale(float scale) {
  Time& time = world().time();
  time.time_scale = scale_written_ = scale;
  // The physics step shrinks with the scale, so steps per real second stay the same: a base of
  // 0.02 at scale 0.1 becomes 0.002.
  time.fixed_delta = initialFixedTimeStep * scale;
}

bool Vz_ActionCamera::gives_way_to_a_freeze() {
  Time& time = world().time();
  // Exact comparison works because scale_written_ holds the very value last stored. During a
  // freeze it is not updated, so the 0 keeps counting as foreign on each call.
  if (!HaveAnotherTimeSytem || time.time_scale == scale_written_) return false;
  // Another system wrote the scale since the camera did: its word ends the camera's slow motion.
  timeScaleTarget = 1;
  timeSetByVzK = false;
  time.fixed_delta = initialFixedTimeStep;
  if (time.time_scale == 0) return true;  // a freeze holds until its owner lifts it
  scale_written_ = time.time_scale;       // a running scale the camera may slow again
  return false;
}

// The order matters: camera_update resets lengthCast to its full length, and wall_test then
// shortens it for the next step's move.
void Vz_ActionCamera::fixed_update() {
  camera_update();
  wall_test();
}

void Vz_ActionCamera::camera_update() {
  SceneObject& self = object();
  if (onWallCollision) {
    self.set_position(lookAtPosition - self.forward() * lengthCast);
    cameraPosition = self.position();
  } else {
    // A Damping of 1 or more, such as the default 10, puts the camera straight at cameraPosition.
    self.set_position(lerp(self.position(), cameraPosition, std::min(Damping, 1.0f)));
  }
  if (MainCamera) {
    float& fov = MainCamera->field_of_view;
    // Zooming slows with game time: from 60 towards 20, one step gives 40 at scale 1 but 58 at
    // scale 0.1.
    fov = lerp(fov, FOVTarget, 0.5f * world().time().time_scale);
  }
  self.look_at(lookAtPosition + LookAtOffset);
  // Read after look_at, so the view trails a moving object by one step.
  if (ObjectLookAt) lookAtPosition = ObjectLookAt->position();
  if (Follow) cameraPosition = lookAtPosition - self.forward() * lengthCast + CameraOffset;
  lengthCast = Length * LengthMult;
}

void Vz_ActionCamera::wall_test() {
  onWallCollision = false;
  if (InAction) {
    SceneObject& self = object();
    physics::LayerMask mask = Physics::all_but({IgnoreCameraLayer});
    Vec3 p = lookAtPosition + LookAtOffset;
    float d = clamp(distance(p, self.position()), 0.01f, Length);
    // Cast from the watched point back towards the camera, so the first obstacle found is the one
    // that would block the view. The ray runs ColliderOffset further than the camera, and hit
    // zones do not count as walls.
    auto wall = Physics::raycast(world(), p, -self.forward(), d + ColliderOffset, mask);
    if (wall && &wall->collider->object() != &self &&
        !wall->collider->object().get_component<Vz_BulletHiter>()) {
      lengthCast = wall->distance;
      onWallCollision = true;
    }
    auto ground = Physics::raycast(world(), self.position(), -Vec3::up(), 1, mask);
    // Ground less than one unit below raises the wanted position to one unit above it; the move
    // itself comes in the next camera_update.
    if (ground && &ground->collider->object() != &self) cameraPosition.y = ground->point.y + 1;
  }
  if (!CollisionEnabled) onWallCollision = false;
}

}  // namespace veldt::game
