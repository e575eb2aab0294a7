// The physics components on scene objects: colliders follow their objects for rays, switch
// off, resize and change layer; triggers reach the scripts of both objects; rigid bodies fall
// and take forces; the character motor walks on the ground.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/bullet_physics.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/physics.h"
#include "engine/physics/register.h"
#include "engine/physics/rigidbody.h"

namespace veldt {
namespace {

// Records the trigger events its object hears.
class TriggerProbe : public Component {
  VELDT_COMPONENT(TriggerProbe)
 public:
  std::vector<std::string> heard;
  // Nothing is described because the tests reach the probe through its pointer, and the trigger
  // events arrive as virtual calls.
  static void describe(Describe<TriggerProbe>&) {}
  void on_trigger_enter(Collider& other) override {
    heard.push_back("enter " + other.object().name);
  }
  void on_trigger_exit(Collider& other) override { heard.push_back("exit " + other.object().name); }
};

struct PhysicsScene : ::testing::Test {
  // Declared before the world, which keeps a pointer to it: members are destroyed in reverse
  // order, so the physics outlives the world.
  BulletPhysics physics;
  World world;

  PhysicsScene() {
    // The fixture is built anew for each test but the registry is global, so the types are added
    // only the first time.
    static bool registered = false;
    if (!registered) {
      register_physics_types(Registry::global());
      Registry::global().add<TriggerProbe>();
      registered = true;
    }
    world.set_physics(&physics);
  }
  SceneObject* box(const char* name, Vec3 at, Vec3 size = Vec3::one()) {
    SceneObject* o = world.create_object(name);
    o->set_position(at);
    o->add_component<BoxCollider>()->size = size;
    return o;
  }
  Collider* first_hit(Vec3 from, Vec3 dir, float len = 100,
                      physics::LayerMask mask = Physics::kAllLayers) {
    auto hit = Physics::raycast(world, from, dir, len, mask);
    return hit ? hit->collider : nullptr;
  }
  // Frames of 0.02 s, so 50 of them make one second; the expected distances and speeds below rest
  // on this.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.tick(1.0 / 50);
  }
};

TEST_F(PhysicsScene, RaysFollowTheObjectItsSizeAndItsSwitch) {
  SceneObject* target = box("target", {0, 0, 10});
  auto hit = Physics::raycast(world, {}, Vec3::forward());
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), target);
  // A box of size 1 centred at z = 10 has its near face at 9.5, and the normal there points back
  // at the ray.
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-4f);

  // Moved and resized by plain writes, seen from the next frame on.
  target->set_position({0, 0, 20});
  target->get_component<BoxCollider>()->size = {1, 1, 4};
  frames(1);
  // The centre is at 20 and the box is now 4 deep, so its near face lies at 20 - 2 = 18.
  EXPECT_NEAR(Physics::raycast(world, {}, Vec3::forward())->distance, 18, 1e-4f);

  // Unlike the plain writes above, switching the collider or its object on or off must show in the
  // next ray with no frame between.
  target->get_component<BoxCollider>()->set_enabled(false);
  EXPECT_EQ(first_hit({}, Vec3::forward()), nullptr);
  target->get_component<BoxCollider>()->set_enabled(true);
  EXPECT_NE(first_hit({}, Vec3::forward()), nullptr);
  target->set_active(false);
  EXPECT_EQ(first_hit({}, Vec3::forward()), nullptr);
}

TEST_F(PhysicsScene, LayerMasksAndAllHitsNearestFirst) {
  SceneObject* near_box = box("near", {0, 0, 5});
  SceneObject* far_box = box("far", {0, 0, 9});
  far_box->layer = 4;
  frames(1);
  auto all = Physics::raycast_all(world, {}, Vec3::forward(), 50);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(&all[0].collider->object(), near_box);
  EXPECT_EQ(&all[1].collider->object(), far_box);
  // Leaving out layer 4 drops the far box and keeps the near one. Below, a ray of length 4 ends
  // short of the near box, whose face is at 4.5.
  EXPECT_EQ(Physics::raycast_all(world, {}, Vec3::forward(), 50, Physics::all_but({4})).size(), 1u);
  // Length limits the ray.
  EXPECT_EQ(Physics::raycast_all(world, {}, Vec3::forward(), 4).size(), 0u);
}

TEST_F(PhysicsScene, TriggerEnterAndExitReachBothObjects) {
  SceneObject* gate = box("Finish", {0, 0, 0}, {2, 2, 2});
  gate->get_component<BoxCollider>()->isTrigger = true;
  auto* gate_probe = gate->add_component<TriggerProbe>();
  SceneObject* lion = box("LION", {0, 0, 10});
  auto* lion_probe = lion->add_component<TriggerProbe>();
  frames(2);
  EXPECT_TRUE(gate_probe->heard.empty());

  // The gate reaches from -1 to 1 and the lion now from 0 to 1, so they overlap; at z = 10 it
  // began at 9.5, well clear. Neither object has a rigid body. The second frame in contact must
  // not add another enter, as the lists of one entry show.
  lion->set_position({0, 0, 0.5f});
  frames(2);
  EXPECT_EQ(gate_probe->heard, (std::vector<std::string>{"enter LION"}));
  EXPECT_EQ(lion_probe->heard, (std::vector<std::string>{"enter Finish"}));

  lion->set_position({0, 0, 10});
  frames(2);
  EXPECT_EQ(lion_probe->heard, (std::vector<std::string>{"enter Finish", "exit Finish"}));
}

TEST_F(PhysicsScene, SwitchedOffColliderTakesNoPartInTriggers) {
  SceneObject* gate = box("Finish", {0, 0, 0}, {2, 2, 2});
  gate->get_component<BoxCollider>()->isTrigger = true;
  SceneObject* lion = box("LION", {0, 0, 10});
  auto* probe = lion->add_component<TriggerProbe>();
  // The lion goes to the same place as in the test above, where it heard "enter Finish"; only the
  // switched-off collider makes the difference.
  lion->get_component<BoxCollider>()->set_enabled(false);
  lion->set_position({0, 0, 0.5f});
  frames(3);
  EXPECT_TRUE(probe->heard.empty());
}

TEST_F(PhysicsScene, RigidbodyAddedAtRunTimeFallsToTheGround) {
  SceneObject* ground = world.create_object("ground");
  ground->add_component<PlaneCollider>();
  SceneObject* carcass = box("carcass", {0, 3, 0});
  frames(10);
  EXPECT_FLOAT_EQ(carcass->position().y, 3);  // a plain collider stays where it is put
  carcass->add_component<Rigidbody>();
  // Three seconds: the drop of 2.5 units takes about 0.7 s under ordinary gravity, and the rest
  // lets the box settle. Its centre then lies half its size above the plane, at 0.5.
  frames(150);
  EXPECT_NEAR(carcass->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(length(carcass->get_component<Rigidbody>()->velocity()), 0, 0.05f);
}

TEST_F(PhysicsScene, ForcesPushRigidBodiesWithOrWithoutCollider) {
  // Without gravity the force is the only thing that changes the bodies' speed.
  Physics::set_gravity(world, {});
  SceneObject* crate = box("crate", {0, 0, 0});
  auto* body = crate->add_component<Rigidbody>();
  SceneObject* bolt = world.create_object("bolt");
  auto* free_body = bolt->add_component<Rigidbody>();
  // A force of 50 on mass 1 for one step of 0.02 s gives 1 unit/s.
  body->add_force({50, 0, 0});
  free_body->add_force({50, 0, 0});
  frames(1);
  EXPECT_NEAR(body->velocity().x, 1, 1e-3f);
  EXPECT_NEAR(free_body->velocity().x, 1, 1e-3f);
  frames(50);
  EXPECT_NEAR(crate->position().x, bolt->position().x, 1e-3f);
  // 51 steps of 0.02 s at 1 unit/s give 1.02, the first step included, as it already moves at the
  // new speed. A force that lasted beyond its one step would carry the bodies much further.
  EXPECT_NEAR(bolt->position().x, 1.02f, 1e-3f);
}

TEST_F(PhysicsScene, CharacterMotorWalksOnTheGround) {
  SceneObject* ground = world.create_object("ground");
  ground->add_component<PlaneCollider>();
  SceneObject* player = world.create_object("Player");
  player->set_position({0, 1, 0});
  auto* motor = player->add_component<CharacterMotor>();
  motor->maxSpeed = 2;
  // One second for the motor to drop from a height of 1 and come to rest before it is told to
  // walk.
  frames(50);
  EXPECT_TRUE(motor->grounded());
  motor->inputMoveDirection = {0, 0, 1};
  frames(50);
  // One second at maxSpeed 2 covers 2 units; the tolerance leaves room for getting up to speed.
  EXPECT_NEAR(player->position().z, 2, 0.1f);
  EXPECT_NEAR(motor->velocity().z, 2, 0.1f);
  // The direction stays set, so it is the multiplier alone that must bring the motor to a stop.
  motor->speedMultiplier = 0;
  frames(5);
  EXPECT_NEAR(length(motor->velocity()), 0, 0.05f);
  float standing = player->position().y;
  motor->inputJump = true;
  // Only 0.2 s, short enough to catch the motor still in the air and more than 0.5 above where it
  // stood.
  frames(10);
  EXPECT_GT(player->position().y, standing + 0.5f);
  EXPECT_FALSE(motor->grounded());
}

}  // namespace
}  // namespace veldt
