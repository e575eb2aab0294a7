// The men and their lions, the pacing pig and crocodile, and the wanderer.

#include "engine/anim/clip_player.h"
#include "engine/physics/character_motor.h"
#include "game/missions/late/enemy.h"
#include "game/missions/late/humancontroller.h"
#include "game/missions/late/l12controll.h"
#include "game/missions/late/l12move.h"
#include "game/missions/late/movecoroc.h"
#include "game/missions/late/pigmove.h"
#include "tests/game/missions/late/field.h"

namespace veldt::game::testing {
namespace {

struct ThreeMen : Field {
  SceneObject* lion = figure("Lion", {0, 0, 30}, "l12");
  SceneObject* man1 = figure("Human1", {0, 0, 10});
  SceneObject* man2 = figure("Human2", {-3, 0, 6});
  SceneObject* man3 = figure("Human3", {4, 0, 4});
  // On the lion, where the dispatch looks for it.
  l12controll* script = lion->add_component<l12controll>();

  ThreeMen() {
    script->Lion = lion;
    script->lion = &rig(lion);
    script->Human1 = man1;
    script->Human2 = man2;
    script->Human3 = man3;
    script->h1 = &rig(man1);
    script->lionspeed = 4;
  }
};

TEST_F(ThreeMen, TheFirstFallsBackFiringTheFirstTwoVanishAndTheLionTurnsOnTheThird) {
  frames(1);
  EXPECT_TRUE(rig(man1).get_bool("fire"));
  seconds(3.9);  // 15.6 units: the lion is still more than 4 from the first man
  EXPECT_EQ(man1->position(), (Vec3{0, 0, 10}));
  seconds(0.3);
  EXPECT_LT(man1->position().z, 10);  // falling back toward the second man
  EXPECT_GT(man1->position().z, 9);
  EXPECT_FALSE(script->third);
  // Fire at the lion: only the log lines.
  fire({0, 0.5f, 0}, lion->position() + Vec3{0, 0.5f, 0});
  frames(2);
  EXPECT_TRUE(platform_log().contains("hamd"));
  EXPECT_TRUE(platform_log().contains("hamdullah"));
  seconds(1.5);
  EXPECT_TRUE(script->third);
  EXPECT_FALSE(man1->active_self());
  EXPECT_FALSE(man2->active_self());
  EXPECT_TRUE(man3->active_self());
  seconds(10);
  EXPECT_EQ(lion->position(), man3->position());  // and it stays there
}

TEST_F(Field, AManBacksAwayFromALionThatRunsPastHimToItsPoint) {
  SceneObject* man = figure("Hunter", {0, 0, 10});
  SceneObject* lion = figure("Lion", {0, 0, 20});
  SceneObject* back = point("Back", {0, 0, 4});
  SceneObject* run_to = point("RunTo", {5, 0, 4});
  SceneObject* dead = point("DeadView", {});
  auto* script = man->add_component<humancontroller>();
  script->human = &rig(man);
  script->Lion = lion;
  script->lion = &rig(lion);
  script->target = back;
  script->ltarget = run_to;
  script->dead = dead;
  frames(1);
  EXPECT_FALSE(dead->active_self());
  EXPECT_TRUE(rig(lion).get_bool("run"));
  EXPECT_TRUE(rig(man).get_bool("fire"));
  seconds(3);
  EXPECT_EQ(man->position(), (Vec3{0, 0, 10}));  // the lion is still farther than 3
  seconds(4);
  EXPECT_LT(man->position().z, 10);
  seconds(10);
  EXPECT_EQ(lion->position(), run_to->position());
  EXPECT_FALSE(dead->active_self());  // dead shows only with the lion exactly on the man

  script->ltarget = man;  // the lion runs at him: he backs away to his point, it catches him
  seconds(10);
  EXPECT_EQ(man->position(), back->position());
  EXPECT_EQ(lion->position(), back->position());
  EXPECT_TRUE(dead->active_self());
}

TEST_F(Field, ALionRunsToItsPointAndStaysThereRunning) {
  SceneObject* lion = figure("Lion", {0, 0, 0});
  auto* script = lion->add_component<l12move>();
  script->target = point("There", {6, 0, 0});
  script->lion = &rig(lion);
  seconds(2);
  EXPECT_NEAR(lion->position().x, 4, 0.05f);
  EXPECT_NEAR(script->mag, 2, 0.1f);
  seconds(2);
  EXPECT_EQ(lion->position(), script->target->position());
  EXPECT_TRUE(rig(lion).get_bool("run"));
}

// The pig and the crocodile pace alike; the dispatch finds each by a name in its object's.
struct Pacer {
  const char* name;
  void (*attach)(SceneObject* animal, SceneObject* end1, SceneObject* end2);
  bool (*dead)(SceneObject* animal);
};
const Pacer kPacers[] = {
    {"PIG",
     [](SceneObject* a, SceneObject* e1, SceneObject* e2) {
       auto* s = a->add_component<pigmove>();
       s->target1 = e1;
       s->target2 = e2;
       s->pig = a->get_component<AnimatorRig>();
     },
     [](SceneObject* a) { return a->get_component<pigmove>()->dead; }},
    {"CROCODILE",
     [](SceneObject* a, SceneObject* e1, SceneObject* e2) {
       auto* s = a->add_component<movecoroc>();
       s->target1 = e1;
       s->target2 = e2;
       s->crocodile = a->get_component<AnimatorRig>();
     },
     [](SceneObject* a) { return a->get_component<movecoroc>()->dead; }},
};

TEST_F(Field, ThePigAndTheCrocodilePaceUntilShotThenStopForGood) {
  for (const Pacer& p : kPacers) {
    SCOPED_TRACE(p.name);
    std::string tag = p.name;
    SceneObject* end1 = point("End1" + tag, {-4, 0, 20});
    SceneObject* end2 = point("End2" + tag, {4, 0, 20});
    SceneObject* animal = figure(std::string("River") + p.name, end1->position());
    p.attach(animal, end1, end2);
    seconds(3);  // 2 a second toward the second end
    EXPECT_NEAR(animal->position().x, 2, 0.05f);
    seconds(2);  // on it at 4 s, a frame standing, then a second back
    EXPECT_NEAR(animal->position().x, 2.03f, 0.05f);
    seconds(4);  // on the first end after 8 s and two standing frames, and a second out again
    EXPECT_NEAR(animal->position().x, -2.13f, 0.02f);

    fire({0, 0.5f, 0}, animal->position() + Vec3{0, 0.5f, 0});
    frames(2);
    EXPECT_TRUE(p.dead(animal));
    EXPECT_TRUE(rig(animal).get_bool("death"));
    EXPECT_FALSE(rig(animal).get_bool("idle"));
    Vec3 at = animal->position();
    seconds(3);
    fire({0, 0.5f, 0}, animal->position() + Vec3{0, 0.5f, 0});
    seconds(1);
    EXPECT_EQ(animal->position(), at);
    EXPECT_TRUE(rig(animal).get_bool("death"));
    animal->set_active(false);
  }
}

TEST_F(Field, TheWandererStaysOnTheGroundAndInsideItsSquareForTenMinutes) {
  SceneObject* wanderer = point("Wanderer", {0, 0, 0});
  auto* motor = wanderer->add_component<CharacterMotor>();
  motor->center = {0, 0.9f, 0};
  auto* clips = wanderer->add_component<ClipPlayer>();
  clips->add_clip("Run", 0.6f, WrapMode::Loop);
  clips->add_clip("Idle", 2, WrapMode::Loop);
  auto* script = wanderer->add_component<Enemy>();
  float lowest = 0, highest = 0, farthest = 0;
  int ran = 0, stood = 0, grounded = 0;
  const int frames_run = 600 * 60;
  for (int i = 0; i < frames_run; ++i) {
    frames(1);
    Vec3 p = wanderer->position();
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
    farthest = std::max({farthest, std::abs(p.x), std::abs(p.z)});
    ran += clips->is_playing("Run") && script->state == 0;
    stood += script->state == 1;
    grounded += script->isGrounded;
  }
  EXPECT_GT(lowest, -0.05f);
  EXPECT_LT(highest, 0.05f);
  EXPECT_LE(farthest, 200);
  EXPECT_GT(farthest, 20);  // it did wander
  EXPECT_GT(ran, frames_run / 5);
  EXPECT_GT(stood, frames_run / 5);
  EXPECT_GT(grounded, frames_run * 9 / 10);
  EXPECT_LT(script->fallvelocity, 0);  // kept pressing down since its first frame
}

}  // namespace
}  // namespace veldt::game::testing
