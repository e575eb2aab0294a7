// The wounded-game walkers as one table: each member's gait, hits, death and arrival, played on
// a fixture scene that holds one walker of each kind, each with its own far goal.

#include <gtest/gtest.h>

#include <functional>

#include "app/runtime.h"
#include "engine/anim/animator_rig.h"
#include "game/missions/early/l3movelion2.h"
#include "game/missions/common/l6movelion.h"
#include "game/missions/early/movel3.h"
#include "game/missions/early/movelion3.h"
#include "game/state/game_data_manager.h"
#include "tests/support/shipped_mission.h"

namespace veldt::game {
namespace {

// What a member's death raises, and what standing on its goal shows.
enum class Arrival { CounterThenFailPanel, Attacks, FailsAndFreezes, Nothing };

struct Member {
  const char* type;
  Gait gait;
  bool flees;        // once hit it retreats too, so its running pace is not its own
  bool death_loses;  // its death shows the failure panel and freezes the game
  std::function<int()> kills;
  Arrival arrival;
};

const Member kMembers[] = {
    {"l3movelion3",
     {2, 3, true, 2, 0.5f},
     false,
     false,
     [] { return movelion3::deadcount; },
     Arrival::CounterThenFailPanel},
    {"l3movelion2",
     {2, 4, true, 2, 0.5f},
     false,
     false,
     [] { return movelion3::deadcount; },
     Arrival::Attacks},
    {"movelion3",
     {2, 3, true, 3, 0.5f},
     true,
     false,
     [] { return movelion3::deadcount; },
     Arrival::FailsAndFreezes},
    {"movel1", {3, 3, false, 2, 0.5f}, false, true, nullptr, Arrival::FailsAndFreezes},
    {"movel2",
     {3, 3, false, 2, 0.5f},
     false,
     false,
     [] { return movel3::deadcount; },
     Arrival::FailsAndFreezes},
    {"movel3",
     {3, 3, false, 2, 0.5f},
     false,
     false,
     [] { return movel3::deadcount; },
     Arrival::FailsAndFreezes},
    {"l6movelion",
     {5, 5, true, 2, 0.3f},
     false,
     false,
     [] { return l6movelion::count; },
     Arrival::Nothing},
};

struct WalkerRoom {
  Runtime runtime{shipped_options({VELDT_SOURCE_DIR "/tests/game/missions/early/fixtures"})};
  World& world = runtime.world();
  const Member& m;

  explicit WalkerRoom(const Member& member) : m(member) {
    runtime.start("WalkerRoom");
    EXPECT_EQ(world.active_scene(), "WalkerRoom") << world.last_load_error();
  }
  SceneObject& object(const char* path) { return *world.find_path(path); }
  SceneObject& walker() { return object(m.type); }
  Walker& script() { return *static_cast<Walker*>(walker().get_component(m.type)); }
  AnimatorRig& rig() { return *walker().get_component<AnimatorRig>(); }
  void seconds(double s) { runtime.run_frames(int(s * 60 + 0.5)); }
  void hit() { script().gethit1(); }
  float paced_over(double s) {
    Vec3 from = walker().position();
    seconds(s);
    return distance(from, walker().position()) / float(s);
  }
  bool fail_shown() { return object("Panels/Fail").active_self(); }
};

TEST(WalkerFamily, EachMemberWalksFlinchesRunsOnAndDiesAtItsOwnCount) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.type);
    WalkerRoom room(m);
    EXPECT_NEAR(room.paced_over(1), m.gait.walk_pace, 0.01f);
    Vec3 ahead = room.walker().forward();
    EXPECT_EQ(ahead.z > 0.99f, m.gait.faces_goal);  // the goals lie straight along +z

    int kills_before = m.kills ? m.kills() : 0;
    room.hit();
    EXPECT_TRUE(room.rig().get_bool("hit"));
    room.seconds(m.gait.run_delay - 0.05);
    EXPECT_FALSE(room.rig().get_bool("run"));
    room.seconds(0.1);
    EXPECT_TRUE(room.rig().get_bool("run"));
    if (!m.flees) EXPECT_NEAR(room.paced_over(1), m.gait.run_pace, 0.01f);

    for (int i = 1; i < m.gait.hits_to_kill; ++i) room.hit();
    EXPECT_TRUE(room.script().isdead);
    room.seconds(0.45);
    EXPECT_FALSE(room.rig().get_bool("death"));
    room.seconds(0.1);
    // The run that the killing hit also scheduled came first: the walker ends dead.
    EXPECT_TRUE(room.rig().get_bool("death"));
    EXPECT_FALSE(room.rig().get_bool("run"));
    if (m.kills) EXPECT_EQ(m.kills(), kills_before + 1);
    EXPECT_EQ(room.fail_shown(), m.death_loses);
    EXPECT_EQ(room.world.time().time_scale, m.death_loses ? 0 : 1);

    if (m.death_loses) continue;
    Vec3 carcass = room.walker().position();
    room.hit();  // a carcass struck again stays down and is not counted again
    room.seconds(0.6);
    EXPECT_TRUE(room.rig().get_bool("death"));
    EXPECT_FALSE(room.rig().get_bool("run"));
    if (m.kills) EXPECT_EQ(m.kills(), kills_before + 1);
    if (!m.flees) EXPECT_EQ(room.walker().position(), carcass);
  }
}

TEST(WalkerFamily, StandingOnTheGoalDoesWhatEachMemberSays) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.type);
    GameDataManager::Instance()->killIndex = 0;
    WalkerRoom room(m);
    SceneObject* goal = m.arrival == Arrival::Nothing
                            ? room.world.find_with_tag("Respawn")
                            : &room.object((std::string("Goals/To_") + m.type).c_str());
    room.walker().set_position(goal->position() - Vec3{0, 0, 0.05f});
    room.seconds(2.0 / 60);
    ASSERT_TRUE(coincide(room.walker().position(), goal->position()) ||
                m.arrival == Arrival::Attacks);
    switch (m.arrival) {
      case Arrival::CounterThenFailPanel:
        // Early in a run of the app the counter climbs to 3 first, then the panel comes.
        EXPECT_FALSE(room.fail_shown());
        room.seconds(4.0 / 60);  // three frames of counting, then "fail" on the next
        EXPECT_EQ(GameDataManager::Instance()->killIndex, 3);
        EXPECT_TRUE(room.fail_shown());
        EXPECT_EQ(room.world.time().time_scale, 1);  // the mission goes on
        break;
      case Arrival::Attacks: {
        auto& attacker = *room.walker().get_component<l3movelion2>();
        EXPECT_TRUE(attacker.attack);
        EXPECT_TRUE(room.rig().get_bool("attack"));
        float before = distance(room.walker().position(), room.object("Rig").position());
        room.seconds(1);
        // Closing at 3 units a second while pulled back toward its goal at 2.
        EXPECT_NEAR(before - distance(room.walker().position(), room.object("Rig").position()), 1,
                    0.2f);
        break;
      }
      case Arrival::FailsAndFreezes:
        room.seconds(1.0 / 60);  // a failure scheduled after 0 s
        EXPECT_TRUE(room.fail_shown());
        EXPECT_EQ(room.world.time().time_scale, 0);
        break;
      case Arrival::Nothing:
        room.seconds(1);
        EXPECT_FALSE(room.fail_shown());
        EXPECT_TRUE(coincide(room.walker().position(), goal->position()));
        break;
    }
  }
}

TEST(WalkerFamily, AnAttackerKilledJustBeforeItReachesThePlayerIsNeverCounted) {
  WalkerRoom room(kMembers[1]);
  SceneObject& rig = room.object("Rig");
  auto& attacker = *room.walker().get_component<l3movelion2>();
  attacker.attack = true;
  Vec3 under_the_rig = {rig.position().x, 0, rig.position().z};  // it keeps to the ground
  room.walker().set_position(under_the_rig - Vec3{0, 0, 0.5f});
  room.hit();
  room.hit();  // killed, death due in 0.5 s; it reaches the player first (3 units a second)
  int kills = movelion3::deadcount;
  room.seconds(1);
  EXPECT_TRUE(attacker.noblood);
  EXPECT_EQ(movelion3::deadcount, kills);
  EXPECT_FALSE(room.rig().get_bool("death"));  // still in its attack pose
}

TEST(WalkerFamily, ALionOfMission6IsRemovedASecondAfterItsDeathAndItsKillStays) {
  WalkerRoom room(kMembers[6]);
  room.hit();
  room.hit();
  room.seconds(0.6);
  EXPECT_EQ(l6movelion::count, 1);
  room.seconds(1);
  EXPECT_EQ(room.world.find_path("l6movelion"), nullptr);
  EXPECT_EQ(l6movelion::count, 1);
}

}  // namespace
}  // namespace veldt::game
