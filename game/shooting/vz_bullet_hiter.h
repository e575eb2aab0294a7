#pragma once
// A hit zone: makes its collider a target for the bullet's look-ahead and the bullet camera,
// and reacts to a strike with effects, a hit sound and (in the variants) damage.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
struct RaycastHit;
}

namespace veldt::game {

class Vz_Bullet;

class Vz_BulletHiter : public Component {
  VELDT_COMPONENT(Vz_BulletHiter)
 public:
  SceneObject* ParticleHit = nullptr;
  SceneObject* ParticleFlow = nullptr;
  float ParticleLifeTime = 5;
  float ParticleParticleFlowLifeTime = 5;
  SceneObject* RootObject = nullptr;
  SceneObject* DecayFX = nullptr;
  float DecayDuration = 10;
  std::vector<std::string> Sounds;

  static void describe(Describe<Vz_BulletHiter>& d) { describe_hiter(d); }

  // Defined apart, above the bullet (vz_bullet_hiter_on_hit.cpp).
  virtual void OnHit(const RaycastHit& hit, Vz_Bullet& bullet);
  void AddAudio(Vec3 point);

  void awake() override;

 protected:
  template <class D>
  static void describe_hiter(Describe<D>& d) {
    d.template field<SceneObject*>("ParticleHit", &D::ParticleHit)
        .template field<SceneObject*>("ParticleFlow", &D::ParticleFlow)
        .template field<float>("ParticleLifeTime", &D::ParticleLifeTime)
        .template field<float>("ParticleParticleFlowLifeTime", &D::ParticleParticleFlowLifeTime)
        .template field<SceneObject*>("RootObject", &D::RootObject)
        .template field<SceneObject*>("DecayFX", &D::DecayFX)
        .template field<float>("DecayDuration", &D::DecayDuration)
        .template field<std::vector<std::string>>("Sounds", &D::Sounds);
  }
};

}  // namespace veldt::game
