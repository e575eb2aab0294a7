#pragma once
// Slow motion beside the bullet while a target lies ahead; the strike hands the screen back.

#include "game/shooting/vz_action_preset.h"

namespace veldt::game {

class AP_Slowmotion : public Vz_ActionPreset {
  VELDT_COMPONENT(AP_Slowmotion)
 public:
  float ZoomMulti = 1;

  static void describe(Describe<AP_Slowmotion>& d) {
    describe_preset(d);
    d.field("ZoomMulti", &AP_Slowmotion::ZoomMulti);
  }

  void Shoot(SceneObject& bullet) override;
  void FirstDetected(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;
  void TargetHited(SceneObject& bullet, Vz_BulletHiter& zone, Vec3 point) override;
};

}  // namespace veldt::game
