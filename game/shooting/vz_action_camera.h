#pragma once
// The bullet camera: a separate camera that presets hand the screen to while a bullet flies,
// placing it beside the bullet or near the target, narrowing its view and slowing game time;
// afterwards it gives the screen back to the cameras that had it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class Camera;
}

namespace veldt::game {

class Vz_ActionPreset;

class Vz_ActionCamera : public Component {
  VELDT_COMPONENT(Vz_ActionCamera)
 public:
  std::vector<Vz_ActionPreset*> ActionPresets;
  int PresetIndex = 0;
  bool RandomIndex = true;
  float FOVTarget = 60;
  SceneObject* ObjectLookAt = nullptr;
  Vec3 lookAtPosition;
  Vec3 LookAtOffset;
  Vec3 cameraPosition;
  Vec3 CameraOffset;
  bool Follow = false;
  float Length = 15;
  float LengthMult = 1;
  float lengthCast = 0;
  float Damping = 10;
  int IgnoreCameraLayer = 11;
  float ColliderOffset = 1;
  bool CollisionEnabled = true;
  bool onWallCollision = false;
  bool InAction = false;
  bool Detected = false;
  bool HitTarget = false;
  float TimeDuration = 2;
  float timeTemp = 0;
  float timeScaleTarget = 1;
  float SlowTimeDuration = 2;
  float slowtimeTemp = 0;
  bool timeSetByVzK = false;
  bool HaveAnotherTimeSytem = false;
  inline static float initialFixedTimeStep = 0.02f;
  bool cameraTemp = false;
  std::vector<Camera*> cams;
  std::vector<int> cameraEnabledTemp;  // 0 or 1 per recorded camera
  std::vector<int> audiolistenerEnabledTemp;
  Camera* MainCamera = nullptr;
  float fovTemp = 60;
  SceneObject* SpotLight = nullptr;

  static void describe(Describe<Vz_ActionCamera>& d);

  Vz_ActionPreset* GetPresets();
  void ActionBullet(float actionduration);
  void setTarget();
  void CameraActive();
  void CameraRestore();
  void ClearTarget();
  void SetLookAtPosition(Vec3 pos);
  void SetPosition(Vec3 position, bool blend);
  void SetPositionDistance(Vec3 position, bool blend);
  void SetFOV(float target, bool blend);
  void ResetFOV() { FOVTarget = fovTemp; }
  void Slowmotion(float timescale, float slowduration);
  void SlowmotionOnce(float timescale, float slowduration);
  void SlowmotionNow(float timescale, float slowduration);
  void TimeSet(float scale);
  void TimeSetNow(float scale);
  static Vec3 Direction(Vec3 point1, Vec3 point2) { return normalized(point1 - point2); }

  void start() override;
  void update() override;
  void fixed_update() override;

 private:
  void time_control();
  void write_scale(float scale);
  // With another time system (pause and result panels), a scale the camera did not write is
  // that system's: the camera's slow motion ends, and while it holds the game frozen at 0 the
  // camera writes nothing. True while frozen so.
  bool gives_way_to_a_freeze();
  void camera_update();
  void wall_test();
  float real_clock() const;

  // How close to 1 an easing-out scale counts as back to normal speed.
  static constexpr float kBackToNormal = 1e-3f;
  float scale_written_ = 1;  // the time scale the camera last left
};

}  // namespace veldt::game
