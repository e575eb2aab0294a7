#pragma once
// Follows the bullet from beside it, slowing time while a target lies ahead, then watches
// the strike.

#include "game/shooting/vz_action_preset.h"

namespace veldt::game {

class AP_BulletFollowPreset : public Vz_ActionPreset {
  VELDT_COMPONENT(AP_BulletFollowPreset)
 public:
  float ZoomMulti = 1;
  bool detected = false;

  static void describe(Describe<AP_BulletFollowPreset>& d) {
    describe_preset(d);
    d.field("ZoomMulti", &AP_BulletFollowPreset::ZoomMulti)
        .field("detected", &AP_BulletFollowPreset::detected);
  }

  void Shoot(SceneObject& bullet) override;
  void FirstDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;
  void TargetDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;
  void TargetHited(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;
};

}  // namespace veldt::game
