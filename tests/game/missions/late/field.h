#pragma once
// A patch of savanna built in code for the wildlife scripts: a world with Bullet physics and
// every game type, a ground plane, a bullet template tagged as the rifle's is, and helpers to
// place points and figures and to fire.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator_rig.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_physics.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody.h"
#include "engine/res/log.h"
#include "game/game_types.h"
#include "game/shooting/vz_bullet.h"

namespace veldt::game::testing {

struct Field : ::testing::Test {
  BulletPhysics physics;
  World world;
  SceneObject* bullet = nullptr;  // the template

  Field() {
    register_all_types();
    world.set_physics(&physics);
    platform_log().clear();
    world.create_object("Ground")->add_component<PlaneCollider>();
    SceneObject* templates = world.create_object("Templates");
    templates->set_active(false);
    SceneObject* impact = world.create_object("Impact", templates);
    bullet = world.create_object("Bullet", templates);
    bullet->tag = "bullet";
    bullet->layer = 2;
    auto* body = bullet->add_component<SphereCollider>();
    body->radius = 0.05f;
    body->isTrigger = true;
    bullet->add_component<Rigidbody>()->useGravity = false;
    bullet->add_component<Vz_Bullet>()->ParticleHit = impact;
  }

  SceneObject* point(const std::string& name, Vec3 at) {
    SceneObject* o = world.create_object(name);
    o->set_position(at);
    return o;
  }
  // A figure with a rig (no controller: the parameters are what the scripts set) and a box the
  // rifle can strike.
  SceneObject* figure(const std::string& name, Vec3 at, const std::string& tag = "Untagged") {
    SceneObject* o = point(name, at);
    o->tag = tag;
    auto* box = o->add_component<BoxCollider>();
    box->size = {1, 1, 1.6f};
    box->center = {0, 0.5f, 0};
    o->add_component<AnimatorRig>();
    return o;
  }
  static AnimatorRig& rig(SceneObject* o) { return *o->get_component<AnimatorRig>(); }

  // A copy of the bullet template at `from`, flying at `at`.
  void fire(Vec3 from, Vec3 at) {
    world.instantiate(*bullet, from, Quat::look_rotation(at - from))->set_active(true);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.tick(1.0 / 60);
  }
  void seconds(double s) { frames(int(s * 60 + 0.5)); }
  int log_count(const std::string& line) const {
    int n = 0;
    for (const auto& l : platform_log().lines()) n += l == line;
    return n;
  }
};

}  // namespace veldt::game::testing
