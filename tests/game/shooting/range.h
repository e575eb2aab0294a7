#pragma once
// A shooting range built in code: a world with Bullet physics, the engine and shooting types
// registered (animal scripts are stand-ins), a bullet template, and helpers to put targets up
// and fire.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/physics/bullet_physics.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/res/log.h"
#include "game/shooting/hit_reactions.h"
#include "game/shooting/vz_bullet.h"

namespace veldt::game {
void register_shooting_types(Registry&);
}  // namespace veldt::game

namespace veldt::game::testing {

// The reactions scripts received, in order: "object script.method".
inline std::vector<std::string>& reactions() {
  static std::vector<std::string> calls;
  return calls;
}

// Stands in for an animal script of the given name and records the reactions called on it.
template <const char* Name>
class Reactor : public Component {
 public:
  static constexpr const char* kTypeName = Name;
  inline static const TypeInfo* type_info_ = nullptr;
  const TypeInfo& type_info() const override { return *type_info_; }
  static void describe(Describe<Reactor>& d) {
    d.method("death", &Reactor::death)
        .method("Deadlion", &Reactor::Deadlion)
        .method("setshootbool", &Reactor::setshootbool);
  }
  void death() { note("death"); }
  void Deadlion() { note("Deadlion"); }
  void setshootbool() { note("setshootbool"); }
  void note(const char* method) {
    reactions().push_back(object().name + " " + Name + "." + method);
  }
};
inline constexpr char kPigmove[] = "pigmove";
inline constexpr char kLioncontroller[] = "Lioncontroller";
using PigReactor = Reactor<kPigmove>;
using LionReactor = Reactor<kLioncontroller>;

inline void register_range_types() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry& r = Registry::global();
  register_engine_types(r);
  register_shooting_types(r);
  r.add<PigReactor>();
  r.add<LionReactor>();
  // The game's rows for these two; the shipped rows are the missions'.
  using T = HitReaction::Test;
  HitReactions::declare(r, {{T::NameContains, "PIG", "pigmove", "death"},
                            {T::Tag, "lion", "Lioncontroller", "Deadlion"}});
}

struct Range : ::testing::Test {
  BulletPhysics physics;
  World world;
  SceneObject* templates = nullptr;
  SceneObject* bullet = nullptr;  // the template
  SceneObject* impact = nullptr;

  Range() {
    register_range_types();
    world.set_physics(&physics);
    platform_log().clear();
    reactions().clear();
    templates = world.create_object("Templates");
    templates->set_active(false);
    impact = world.create_object("Impact", templates);
    bullet = world.create_object("Bullet", templates);
    bullet->add_component<Rigidbody>()->useGravity = false;
    bullet->add_component<Vz_Bullet>()->ParticleHit = impact;
  }
  Vz_Bullet& bullet_script() { return *bullet->get_component<Vz_Bullet>(); }

  SceneObject* target(const std::string& name, Vec3 at, const std::string& tag = "Untagged",
                      Vec3 size = Vec3::one()) {
    SceneObject* o = world.create_object(name);
    o->tag = tag;
    o->set_position(at);
    o->add_component<BoxCollider>()->size = size;
    return o;
  }
  // A copy of the bullet template at `from`, flying along `dir`.
  SceneObject* fire(Vec3 from, Vec3 dir) {
    SceneObject* b = world.instantiate(*bullet, from, Quat::look_rotation(dir));
    b->set_active(true);
    return b;
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) world.tick(dt);
  }
  // The struck collider names the bullet logged, in order.
  std::vector<std::string> struck(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const auto& line : platform_log().lines())
      for (const auto& n : names)
        if (line == n) out.push_back(line);
    return out;
  }
};

}  // namespace veldt::game::testing
