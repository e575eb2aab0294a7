// The late cast where players meet it, on the shipped scenes, shot through the real rifle:
// the wolves of missions 9 and 10, the pig and the crocodile behind the gates, the riflemen and
// their lions of mission 12, the lion of its opening and the wanderer of mission 9.

#include <gtest/gtest.h>

#include "app/runtime.h"
#include "engine/anim/animator_rig.h"
#include "engine/core/recording_audio.h"
#include "engine/res/log.h"
#include "engine/ui/ui_button.h"
#include "engine/view/effect.h"
#include "game/missions/late/enemy.h"
#include "game/missions/late/l12controll.h"
#include "game/missions/late/movecoroc.h"
#include "game/missions/late/movewolftowardsplayer.h"
#include "game/missions/late/pigmove.h"
#include "game/shooting/fps_controller.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

// Each test gets its own Runtime and has to call open before the other helpers, which look things
// up in the loaded scene.
struct InPlay : ::testing::Test {
  Runtime runtime{shipped_options()};
  // Has to stay below runtime: members are initialised in declaration order, and this reference
  // comes from it.
  World& world = runtime.world();

  // The log is cleared last, so nothing written while the scene loads can satisfy a later contains
  // check.
  void open(const char* scene) {
    runtime.start(scene);
    ASSERT_EQ(world.active_scene(), scene) << world.last_load_error();
    platform_log().clear();
  }
  SceneObject& object(const char* path) {
    SceneObject* o = world.find_path(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  AnimatorRig& rig(const char* path) { return *object(path).get_component<AnimatorRig>(); }
  // Counts frames at 60 a second, not game time: at a time_scale of 0.5, 3.5 s here advance the
  // game by 1.75 s.
  void seconds(double s) { runtime.run_frames(int(s * 60 + 0.5)); }
  // Aims and then presses the on-screen button, so the shot takes the player's own path and
  // whatever stands in between can stop it, as Rock1 does in mission 10. Nothing is checked here;
  // callers run some frames first and then look for the effect.
  void shoot(const char* path) {
    object("Player").get_component<FPSController>()->aim_at(object(path));
    object("Player/HUD/Fire").get_component<UiButton>()->click();
  }
  // Sounds played so far, from anywhere or within 3 units of `near`.
  int played(const char* sound, const SceneObject* near = nullptr) {
    int n = 0;
    // The cast is to a reference, so a world with another kind of audio throws std::bad_cast
    // instead of counting zero. The count is a running total, and a caller interested in new
    // sounds takes a difference.
    for (const auto& p : dynamic_cast<RecordingAudio&>(world.audio()).played)
      n += p.sound == sound && (!near || distance(p.position, near->position()) < 3);
    return n;
  }
};

TEST_F(InPlay, Mission9sWolfCreepsUpBehindTheMarksmanHowlsAndDiesToARifleShot) {
  open("level9gameplay");
  seconds(30);
  Vec3 feet = object("Player/Feet").position();
  EXPECT_GT(distance(object("WolfHuman").position(), feet), 20);  // still on its way
  // Reaches 37.5 s. Nobody shoots the lions, so the mission is already lost, but losing mission 9
  // leaves time running and the wolf still arrives.
  seconds(7.5);
  EXPECT_LT(distance(object("WolfHuman").position(), feet), 2.7f);
  EXPECT_LT(object("WolfHuman").position().z, feet.z);           // behind him
  EXPECT_NEAR(object("WolfHuman").position().y, feet.y, 0.01f);  // on the ground, not climbing
  EXPECT_TRUE(rig("WolfHuman").in_state("howl"));
  EXPECT_GT(played("wolf_howl"), 0);
  shoot("WolfHuman");
  seconds(0.5);
  EXPECT_TRUE(platform_log().contains("yaehoo"));
  EXPECT_TRUE(rig("WolfHuman").in_state("death"));
  EXPECT_TRUE(object("WolfHuman/Blood").active_self());
  // Taken once the death state is playing and compared exactly 2 s later, so even a slight drift
  // of the body fails.
  Vec3 fell = object("WolfHuman").position();
  seconds(2);
  EXPECT_EQ(object("WolfHuman").position(), fell);
}

TEST_F(InPlay, Mission10sPatrollingWolfDiesInSlowMotionAndTheMarksmanComesBack) {
  open("level10gameplay");
  seconds(1);  // before it walks behind Rock1
  EXPECT_TRUE(rig("WolfPatrol/Wolf").in_state("walk"));
  shoot("WolfPatrol/Wolf");
  seconds(0.2);
  EXPECT_TRUE(rig("WolfPatrol/Wolf").in_state("death"));
  EXPECT_FLOAT_EQ(world.time().time_scale, 0.5f);
  EXPECT_TRUE(object("WolfPatrol/DeathCam").active_self());
  EXPECT_FALSE(object("Player").active_self());
  float game_then = world.time().game();
  // Ends 3.7 s after the shot, with slow motion still on; the next step ends at 4.3 s, with it
  // over. At half speed that puts its length at roughly 1.85 to 2.15 s of game time.
  seconds(3.5);
  EXPECT_FLOAT_EQ(world.time().time_scale, 0.5f);
  EXPECT_NEAR(world.time().game() - game_then, 1.75f, 0.05f);  // half speed
  seconds(0.6);
  EXPECT_FLOAT_EQ(world.time().time_scale, 1);
  EXPECT_TRUE(object("Player").active_self());
  EXPECT_FALSE(object("WolfPatrol/DeathCam").active_self());
  // Fire sits under Player, so this also fails if the player came back but the button or the HUD
  // stayed off.
  EXPECT_TRUE(object("Player/HUD/Fire").active_in_hierarchy());
}

TEST_F(InPlay, Mission10sPatrollingWolfBehindARockIsSparedByTheBulletTheRockStopped) {
  open("level10gameplay");
  seconds(2);  // from the marksman, the wolf walks behind Rock1
  shoot("WolfPatrol/Wolf");
  seconds(0.5);
  // Shows that the bullet reached the rock. The checks after it would pass just as well for a shot
  // that hit nothing.
  EXPECT_TRUE(platform_log().contains("Rock1"));
  EXPECT_TRUE(rig("WolfPatrol/Wolf").in_state("walk"));
  EXPECT_FLOAT_EQ(world.time().time_scale, 1);
  EXPECT_FALSE(object("WolfPatrol/DeathCam").active_self());
}

TEST_F(InPlay, Mission9sWolfFlinchesASecondAfterAShotAndItsPigStopsWhenShot) {
  open("level9gameplay");
  seconds(1);
  shoot("WolfWalk/Wolf");
  // The reaction is sampled at 0.5, 1.5 and 2.5 s after the shot: still walking, then flinching,
  // then limping. The last second shows that the limping wolf keeps moving.
  seconds(0.5);
  EXPECT_TRUE(rig("WolfWalk/Wolf").in_state("walk"));
  seconds(1);
  EXPECT_TRUE(rig("WolfWalk/Wolf").in_state("gethit"));
  seconds(1);
  EXPECT_TRUE(rig("WolfWalk/Wolf").in_state("limp"));
  Vec3 limping = object("WolfWalk/Wolf").position();
  seconds(1);
  EXPECT_GT(distance(object("WolfWalk/Wolf").position(), limping), 1.5f);

  shoot("PIG");
  seconds(0.5);
  auto* pig = object("PIG").get_component<pigmove>();
  EXPECT_TRUE(pig->dead);
  EXPECT_TRUE(rig("PIG").in_state("death"));
  Vec3 at = object("PIG").position();
  seconds(3);
  EXPECT_EQ(object("PIG").position(), at);
}

TEST_F(InPlay, Mission11sCrocodilePacesBehindTheGateUntilShot) {
  open("level11gameplay");
  Vec3 start = object("CROCODILE").position();
  seconds(2);
  // 4 units in 2 s is 2 units a second. The distance is a straight line, so the sample has to come
  // before the animal turns back.
  EXPECT_NEAR(distance(object("CROCODILE").position(), start), 4, 0.1f);
  EXPECT_TRUE(rig("CROCODILE").in_state("pace"));
  shoot("CROCODILE");
  seconds(0.5);
  EXPECT_TRUE(object("CROCODILE").get_component<movecoroc>()->dead);
  EXPECT_TRUE(rig("CROCODILE").in_state("death"));
  Vec3 at = object("CROCODILE").position();
  seconds(3);
  EXPECT_EQ(object("CROCODILE").position(), at);
}

TEST_F(InPlay, Mission12sLionTakesOnTheRiflemenOneAfterAnother) {
  open("level12gameplay");
  seconds(1);
  EXPECT_TRUE(rig("Hunters/Human1").in_state("fire"));
  EXPECT_TRUE(rig("Hunters/Lion").in_state("run"));
  SceneObject& man = object("Hunters/Human1");
  auto* flash = object("Hunters/Human1/Muzzle").get_component<Effect>();
  // Sounds are counted within 3 units of this man, which keeps shots fired farther away out, and
  // the total so far is subtracted below.
  int shots = played("shot", &man), flashing = 0;
  // 144 frames are 2.4 s, or 1.2 s a cycle. A window of whole cycles holds two shots wherever in
  // the cycle it starts.
  for (int frame = 0; frame < 144; ++frame) {  // two firing cycles: a shot and a flash each
    runtime.run_frames(1);
    flashing += flash->showing();
  }
  EXPECT_EQ(played("shot", &man) - shots, 2);
  EXPECT_GE(flashing, 2);
  // A tenth of a second is 6 frames, so two flashes take 12; 14 leaves one spare frame for each.
  EXPECT_LE(flashing, 14);  // a tenth of a second each
  shoot("Hunters/Lion");    // only logged: the lion runs on
  Vec3 lion = object("Hunters/Lion").position();
  seconds(0.5);
  EXPECT_TRUE(platform_log().contains("hamd"));
  EXPECT_TRUE(platform_log().contains("hamdullah"));
  EXPECT_GT(distance(object("Hunters/Lion").position(), lion), 2);
  auto* attack = object("Hunters/Lion").get_component<l12controll>();
  // Read now because he is switched off later; the next check needs him moved more than a unit
  // from here.
  Vec3 first_man = object("Hunters/Human1").position();
  seconds(6);
  EXPECT_GT(distance(object("Hunters/Human1").position(), first_man), 1);  // fell back
  seconds(6);
  EXPECT_TRUE(attack->third);
  EXPECT_FALSE(object("Hunters/Human1").active_self());
  EXPECT_FALSE(object("Hunters/Human2").active_self());
  // Reaches 18.9 s. The lion then has to stand exactly on the third man's position, not merely
  // near it.
  seconds(3);
  EXPECT_EQ(object("Hunters/Lion").position(), object("Hunters/Human3").position());

  // The other rifleman backed off as his lion ran by, to its point.
  EXPECT_EQ(object("HunterRetreat/Lion").position(), object("HunterRetreat/LionGoal").position());
  // This man's place is not read at the start of the test, so the point he is measured from is
  // written out and has to follow the scene if he is moved there.
  EXPECT_GT(distance(object("HunterRetreat/Human").position(), Vec3{-34, 0, 40}), 0.3f);
  EXPECT_FALSE(object("HunterRetreat/Human/Mauled").active_self());
}

TEST_F(InPlay, Mission12sOpeningHasAThirdLionRunningIn) {
  open("level12opening");
  Vec3 start = object("LionRun/Lion").position();
  seconds(5);
  EXPECT_NEAR(distance(object("LionRun/Lion").position(), start), 10, 0.2f);
  EXPECT_TRUE(rig("LionRun/Lion").in_state("run"));
}

TEST_F(InPlay, Mission9sWandererStaysOnTheGroundAndInsideItsSquareForTenMinutes) {
  open("level9gameplay");
  world.destroy(&object("Gate"));  // ten minutes of lions piling up would only slow the run
  SceneObject& wanderer = object("Wanderer");
  auto* enemy = wanderer.get_component<Enemy>();
  // lowest starts above the ground and highest below it, so the first sample near height 0
  // replaces both.
  float lowest = 1, highest = -1, farthest = 0, travelled = 0;
  Vec3 last = wanderer.position();
  for (int s = 0; s < 600; ++s) {
    seconds(1);
    // A win sets time_scale to 0. In a frozen world the wanderer would stand still and the height
    // and square limits would pass without testing anything.
    ASSERT_GT(world.time().time_scale, 0) << "the mission froze the game at " << s << " s";
    Vec3 p = wanderer.position();
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
    farthest = std::max({farthest, std::abs(p.x), std::abs(p.z)});
    // Adds straight lines between samples a second apart, so the real path is at least this long.
    // It proves that the wanderer moved and did not keep inside the square by standing still.
    travelled += distance(p, last);
    last = p;
  }
  EXPECT_GT(lowest, -0.1f);
  EXPECT_LT(highest, 0.05f);
  // The axes are checked separately, which makes the limit a square: x = 190 with z = 190 passes,
  // though that is about 269 units from the centre.
  EXPECT_LE(farthest, 200);
  EXPECT_GT(travelled, 200);
  EXPECT_TRUE(enemy->isGrounded);
}

}  // namespace
}  // namespace veldt::game
