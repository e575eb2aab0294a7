#pragma once
// A hit zone that damages its root object's damage record: the bullet's damage times the
// zone's multiplier, with the shot distance.

#include "game/shooting/vz_bullet_hiter.h"

namespace veldt::game {

class DamageManager;

class Hit_Body : public Vz_BulletHiter {
  VELDT_COMPONENT(Hit_Body)
 public:
  int Suffix = 0;
  float DamageMult = 1;
  DamageManager* damageManage = nullptr;

  static void describe(Describe<Hit_Body>& d) { describe_body(d); }

  void OnHit(const RaycastHit& hit, Vz_Bullet& bullet) override;
  void start() override;

 protected:
  template <class D>
  static void describe_body(Describe<D>& d) {
    describe_hiter(d);
    d.template field<int>("Suffix", &D::Suffix)
        .template field<float>("DamageMult", &D::DamageMult)
        .template field<DamageManager*>("damageManage", &D::damageManage);
  }
};

}  // namespace veldt::game
