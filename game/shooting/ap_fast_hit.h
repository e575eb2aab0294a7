#pragma once
// A short take-over when a target is found ahead: the camera jumps near the target and time
// slows briefly.

#include "game/shooting/vz_action_preset.h"

namespace veldt::game {

class AP_FastHit : public Vz_ActionPreset {
  VELDT_COMPONENT(AP_FastHit)
 public:
  float ZoomMulti = 1;

  static void describe(Describe<AP_FastHit>& d) { describe_fast_hit(d); }

  void Shoot(SceneObject& bullet) override;
  void FirstDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;
  void TargetDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;
  void TargetHited(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;

 protected:
  template <class D>
  static void describe_fast_hit(Describe<D>& d) {
    describe_preset(d);
    d.template field<float>("ZoomMulti", &D::ZoomMulti);
  }
};

}  // namespace veldt::game
