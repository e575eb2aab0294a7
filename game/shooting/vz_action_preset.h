#pragma once
// The base of the bullet camera's presets: what the camera does when a bullet is fired, finds
// a hit zone ahead, strikes one, and is spent. Variants do their own steps first, then these.
// The camera reflects its presets, so it knows this class whole; the steps, which drive the
// camera, stand above it, in vz_action_preset_steps.cpp.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class Vz_ActionCamera;
class Vz_BulletHiter;

class Vz_ActionPreset : public Component {
  VELDT_COMPONENT(Vz_ActionPreset)
 public:
  Vz_ActionCamera* ActionCam = nullptr;

  static void describe(Describe<Vz_ActionPreset>& d) { describe_preset(d); }

  virtual void Shoot(SceneObject& bullet) {}
  virtual void FirstDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point);
  virtual void TargetDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point);
  virtual void TargetHited(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point);
  virtual void OnBulletDestroy();
  // Finds the bullet camera; each preset does so when it starts.
  void Initialize();

  void start() override;

 protected:
  template <class D>
  static void describe_preset(Describe<D>& d) {
    d.template field<Vz_ActionCamera*>("ActionCam", &D::ActionCam);
  }
  // The take-over of `seconds` real seconds.
  void take_over(float seconds);
  // Slow motion to `scale` for `seconds` real seconds; `now` also sets the time scale at once.
  void slow(float scale, float seconds, bool now);
  // Beside the bullet: right and back by `distance`.
  static Vec3 beside(const SceneObject& bullet, float right, float back);
};

}  // namespace veldt::game
