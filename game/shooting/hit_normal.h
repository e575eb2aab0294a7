#pragma once
// A hit zone that only sounds and leaves its decal.

#include "game/shooting/vz_bullet_hiter.h"

namespace veldt::game {

class Hit_Normal : public Vz_BulletHiter {
  VELDT_COMPONENT(Hit_Normal)
 public:
  static void describe(Describe<Hit_Normal>& d) { describe_hiter(d); }

  void OnHit(const RaycastHit& hit, Vz_Bullet& bullet) override;
};

}  // namespace veldt::game
