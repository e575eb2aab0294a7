#pragma once
// Watches the hit point in deep slow motion, from the moment a target is found ahead.

#include "game/shooting/ap_fast_hit.h"

namespace veldt::game {

class AP_HitSlowPreset : public AP_FastHit {
  VELDT_COMPONENT(AP_HitSlowPreset)
 public:
  static void describe(Describe<AP_HitSlowPreset>& d) { describe_fast_hit(d); }

  void TargetDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;
  void TargetHited(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;

 protected:
  // The slow motion of a strike that no look-ahead announced.
  float hit_scale_ = 0.03f;
  float hit_seconds_ = 2;
};

}  // namespace veldt::game
