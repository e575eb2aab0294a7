// Missions 2 to 6 on their shipped scenes, played through `veldt sim` scenarios: the win, each
// way to lose and the quirks a player meets. Hits are real shots where the timing allows, and
// direct calls of the hit reactions where a test needs them at an exact moment.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/check.h"
#include "app/sim.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_rect.h"
#include "game/state/game_data_manager.h"
#include "tests/support/shipped_mission.h"
#include "tests/support/temp_folder.h"

namespace veldt::game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The dumps of one scenario by label; the scenario starts inside a mission, with the simulated
// host (rewarded videos are answered by "reward" steps).
// The shared record as a mission played before left it, as the scenario's first step.
std::string record(const std::string& fields) {
  // Joined in front of another step: it ends in a comma and a space, so it can't stand last in a
  // scenario. The fields argument is a whole JSON object, braces included, as in {"index": 0}.
  return R"({"set_game_data": )" + fields + "}, ";
}

// Wraps the steps in a scenario that loads "boot" and runs one frame first, then collects what the
// simulator prints. The steps are pasted between a comma and the closing bracket, so they need
// commas between them and none at the end. Each call gets a fresh data folder, which keeps the
// prefs of one play out of the next. Two dumps with the same label leave just the later one in the
// map.
std::map<std::string, json> play(const std::string& steps) {
  test_support::TempFolder data("veldt-missions");
  SimArgs args;
  args.data_dir = data.path();
  std::ostringstream out, err;
  std::string scenario =
      R"({"settings": {"host": "sim", "boot": false}, "steps": [{"load": "boot"}, {"frames": 1}, )" +
      steps + "]}";
  // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and this
  // function returns a map. After a failed run it goes on to parse whatever was printed.
  EXPECT_EQ(run_sim_text(scenario, "scenario.json", args, out, err), 0) << err.str();
  std::map<std::string, json> dumps;
  std::istringstream lines(out.str());
  // The simulator's output has to be one JSON document a line; json::parse throws on anything
  // else, which ends the test as a failure.
  for (std::string l; std::getline(lines, l);) {
    json d = json::parse(l);
    dumps[d["label"]] = d;
  }
  return dumps;
}

// The lock index of mission k's scene "levelKgameplay": k - 2.
int lock_index_of_scene(const std::string& scene) {
  // substr(5) drops "level" and stoi stops at the first non-digit: "level4gameplay" becomes
  // "4gameplay", then 4, then 2. A name without a digit in sixth place, such as "LionMission1",
  // makes stoi throw.
  return std::stoi(scene.substr(5)) - 2;
}

// The path must be one that the dump step listed: reading an absent key of a const json through []
// is undefined. A mistyped label gives a null json from the map, and the lookup in it throws.
bool active(const json& dump, const std::string& path) {
  return dump["objects"][path]["active"].get<bool>();
}
// A key that was not written reads as 0, so a check for 1 also proves that the key is there.
int pref(const json& dump, const std::string& key) {
  return dump["prefs"].value(key, 0);
}
// Builds one step that calls a component's method by name, which lets a test choose the exact
// moment of a hit without aiming or waiting for a bullet. It has no comma at either end, and the
// names go in unescaped.
std::string call(const std::string& type, const std::string& object, const std::string& method) {
  return R"({"call": {"component": ")" + type + R"(", "object": ")" + object + R"(", "method": ")" +
         method + R"("}})";
}
// Three steps in one string, with a frame run between the aim and the trigger. No time passes
// after the click, so a caller has to add seconds before it looks for the hit.
std::string shoot(const std::string& object) {
  return R"({"aim_at": ")" + object + R"("}, {"frames": 1}, {"click": "Player/HUD/Fire"})";
}
// The objects argument goes straight into a JSON array, so it is a comma-separated list of paths
// already in quotes. An empty string is fine where a test just needs what a dump carries anyway,
// such as the scene, the prefs, the game data or the time scale.
std::string dump(const std::string& label, const std::string& objects) {
  return R"({"dump": ")" + label + R"(", "objects": [)" + objects + "]}";
}
// Ready quoted for dump's object list. The two are asked for together so that a test can tell a
// win from a loss that shows at the same time.
const std::string kPanels = R"("UI/SuccessPanel", "UI/FailPanel")";
// Script loads of a mission pass through its opening; a player skips it.
const std::string kSkipOpening = R"({"click": "OpeningUI/Skip"}, {"frames": 2}, )";

// ---------------------------------------------------------------------------------- mission 2

const std::string kKillLion1 = call("level2lion1controller", "Gameplay/Lion1", "deadline");
// The two lions have different controllers, and their hit reactions are spelled differently:
// deadline on lion 1, Deadlion on lion 2.
const std::string kKillLion2 = call("moveline2", "Gameplay/Lion2", "Deadlion");

// The kills are a second apart, and the dumps at 1.9 and 2.1 s bracket a delay of two seconds from
// the second one. A delay counted from the first kill would be over by the earlier dump, which
// comes 2.9 s after it.
TEST(Mission2, BothKillsInEitherOrderWinTwoSecondsAfterTheSecondAndNextUnlocksMission3) {
  for (bool lion1_first : {true, false}) {
    SCOPED_TRACE(lion1_first ? "lion 1 first" : "lion 2 first");
    // Index 0 is mission 2's own lock index (2 - 2), and from there Next writes "Selection1", the
    // lock of mission 3.
    auto d = play(
        record(R"({"index": 0})") +  // as when started from the mission select
        R"({"load": "level2gameplay"}, {"seconds": 1}, )" +
        (lion1_first ? kKillLion1 : kKillLion2) + R"(, {"seconds": 1}, )" +
        (lion1_first ? kKillLion2 : kKillLion1) + R"(, {"seconds": 1.9}, )" +
        dump("1.9 s later", kPanels) + R"(, {"seconds": 0.2}, )" + dump("2.1 s later", kPanels) +
        R"(, {"click": "UI/SuccessPanel/Box/Next"}, {"frames": 2}, {"click": "OpeningUI/Skip"}, {"frames": 2}, )" +
        dump("next", ""));
    EXPECT_FALSE(active(d["1.9 s later"], "UI/SuccessPanel"));
    EXPECT_TRUE(active(d["2.1 s later"], "UI/SuccessPanel"));
    EXPECT_EQ(d["2.1 s later"]["time_scale"], 0);
    // This dump comes before the press on Next, so the win itself has written "Selection". The
    // numbered key that opens mission 3 follows with Next.
    EXPECT_EQ(pref(d["2.1 s later"], "Selection"), 3);
    EXPECT_EQ(d["next"]["scene"], "level3gameplay");
    EXPECT_EQ(pref(d["next"], "Selection1"), 1);
  }
}

// A real shot, then six seconds in which a run still pending could start. The position is compared
// exactly, so a carcass that slid a single step fails here even if its "run" flag were down.
TEST(Mission2, Lion2ShotWhileItWaitsStaysDown) {
  auto d = play(R"({"load": "level2gameplay"}, {"seconds": 2}, )" + shoot("Gameplay/Lion2") +
                R"(, {"seconds": 6}, )" + dump("later", R"("Gameplay/Lion2")"));
  const json& lion = d["later"]["objects"]["Gameplay/Lion2"];
  EXPECT_TRUE(lion["animator"]["parameters"]["death"]);
  EXPECT_FALSE(lion["animator"]["parameters"]["run"]);
  EXPECT_EQ(lion["position"], json::parse("[16.0, 0.0, 64.0]"));
}

TEST(Mission2, Lion1ShotWhileItCreepsAtThePlayerStaysDown) {
  // Its attack loop re-poses it every frame; a shot lands between any two of its steps.
  for (int frames = 0; frames < 4; ++frames) {
    SCOPED_TRACE(std::to_string(frames) + " frames after 9.3 s");
    // Each offset is a play of its own. With the frame inside shoot, the trigger is pulled 1, 2, 3
    // or 4 frames after 9.3 s, so the test does not pass just because one lucky moment falls
    // between two steps of the loop.
    auto d = play(R"({"load": "level2gameplay"}, {"seconds": 9.3}, {"frames": )" +
                  std::to_string(frames) + "}, " + shoot("Gameplay/Lion1") +
                  R"(, {"seconds": 1}, )" + dump("shot", R"("Gameplay/Lion1")"));
    const json& pose = d["shot"]["objects"]["Gameplay/Lion1"]["animator"]["parameters"];
    EXPECT_TRUE(pose["death"]);
    EXPECT_FALSE(pose["attack"]);
  }
}

// The kill and the arrival are called with no frame between them, so whatever the arrival
// schedules finds the lion already dead. The second that follows gives a pending attack the time
// to show itself.
TEST(Mission2, Lion2ShotAsItReachesItsAttackPointStaysDownAndAttacksNoOne) {
  // Its arrival at "c2" schedules the attack for the next frame; the shot lands first.
  auto d = play(R"({"load": "level2gameplay"}, {"seconds": 1}, )" + dump("before", "") + ", " +
                kKillLion2 + ", " + call("moveline2", "Gameplay/Lion2", "moveline22") +
                R"(, {"seconds": 1}, )" + dump("after", R"("Gameplay/Lion2")"));
  const json& pose = d["after"]["objects"]["Gameplay/Lion2"]["animator"]["parameters"];
  EXPECT_TRUE(pose["death"]);
  EXPECT_FALSE(pose["attack"]);
  // A living lion 2 raises killIndex when it arrives, as the mauling test below shows, so an
  // unchanged counter means that no attack took place. No record step sets its starting value
  // here, hence the comparison with the earlier dump.
  EXPECT_EQ(d["after"]["game_data"]["killIndex"], d["before"]["game_data"]["killIndex"]);
}

// Both strikes fall on lion 1 in the same frame. Were the second counted as lion 2's death, the
// success panel would be up after two seconds, well within the three waited here.
TEST(Mission2, ALionStruckTwiceIsOneKillAndDoesNotWinAlone) {
  auto d = play(R"({"load": "level2gameplay"}, {"seconds": 1}, )" +
                call("level2lion1controller", "Gameplay/Lion1", "deadline") + ", " +
                call("level2lion1controller", "Gameplay/Lion1", "deadline") +
                R"(, {"seconds": 3}, {"dump": "after", "objects": ["UI/SuccessPanel"],
                     "components": ["UI/Kills/Count#UiText"]})");
  EXPECT_FALSE(active(d["after"], "UI/SuccessPanel"));
  EXPECT_EQ(d["after"]["components"]["UI/Kills/Count#UiText"]["text"], "1");
}

// killIndex outlives a mission and decides which view an attack brings up, so the record step pins
// it to 0. Starting from 3, the same timeout goes straight to the fail panel, as a later test
// shows.
TEST(Mission2, EarlyInARunTheAttacksShowTheMaulingThenTheFailPanelOnceTheCounterIsHigh) {
  auto d =
      play(record(R"({"killIndex": 0})") + R"({"load": "level2gameplay"}, {"seconds": 11.4}, )" +
           dump("11.4 s", R"("UI/Mauled", "UI/FailPanel")") + R"(, {"seconds": 0.2}, )" +
           dump("11.6 s", R"("UI/Mauled", "UI/FailPanel")") + R"(, {"seconds": 4}, )" +
           dump("lion 2 lunged", R"("UI/Mauled", "UI/FailPanel", "Gameplay/Lion2")"));
  // The dumps at 11.4 and 11.6 s bracket lion 1's limit; a change to its timing in the scene or
  // the controller has to move both.
  EXPECT_FALSE(active(d["11.4 s"], "UI/Mauled"));
  // Lion 1's limit counts from the scene load: the mauling view, the counter raised, no panel.
  EXPECT_TRUE(active(d["11.6 s"], "UI/Mauled"));
  EXPECT_FALSE(active(d["11.6 s"], "UI/FailPanel"));
  EXPECT_EQ(d["11.6 s"]["game_data"]["killIndex"], 1);
  // Lion 2's arrival at "c2" raises it to 2, so its "fail" shows the panel; the game runs on.
  EXPECT_EQ(d["lion 2 lunged"]["game_data"]["killIndex"], 2);
  EXPECT_TRUE(active(d["lion 2 lunged"], "UI/FailPanel"));
  EXPECT_EQ(d["lion 2 lunged"]["time_scale"], 1);
  EXPECT_TRUE(d["lion 2 lunged"]["objects"]["Gameplay/Lion2"]["animator"]["parameters"]["attack"]);
}

// Runs on a live world and not through play, because it asks which button a point of the screen
// reaches, and a dump does not tell that. The moments are those of the test above: 11.6 s for lion
// 1, then 4 s more for lion 2.
TEST(Mission2, OneResultViewShowsAtATimeAndEachOfItsButtonsTakesItsOwnPress) {
  ShippedMission m;
  // Set before the scene is entered, so that lion 1's timeout finds a low counter and brings up
  // the mauling view instead of the fail panel.
  GameDataManager::Instance()->killIndex = 0;
  m.enter("level2gameplay");
  m.seconds(11.6);
  ASSERT_TRUE(m.shown("UI/Mauled"));  // lion 1's mauling view with its own two buttons
  m.seconds(4);
  ASSERT_TRUE(m.shown("UI/FailPanel"));  // then lion 2's attack
  EXPECT_FALSE(m.shown("UI/Mauled"));
  // A press on any button of a view that shows reaches that very button.
  const Input& screen = m.world.input();
  for (const char* view : {"UI/Mauled", "UI/FailPanel"})
    for (UiButton* button : m.object(view).get_components_in_children<UiButton>()) {
      // Takes the centre of the button's rectangle on the current screen, for instance x 100 and
      // width 60 give 130.
      ScreenRect r = button->object().get_component<UiRect>()->screen_rect(screen.screen_width(),
                                                                           screen.screen_height());
      // Compares pointers, not names: two views may have buttons that look alike, and one lying
      // over another would come back in its place.
      EXPECT_EQ(UiEvents::button_at(m.world, {r.x + r.w / 2, r.y + r.h / 2}), button)
          << button->object().path();
    }
}

// Differs from the early run in the counter, 3 for 0. It looks at 11.7 s, just past the limit that
// lies between 11.4 and 11.6 s.
TEST(Mission2, LaterInARunLion1sTimeoutShowsTheFailPanelAtOnce) {
  auto d =
      play(record(R"({"killIndex": 3})") + R"({"load": "level2gameplay"}, {"seconds": 11.7}, )" +
           dump("timeout", R"("UI/Mauled", "UI/FailPanel", "Player/ViewCamera/Rifle")"));
  EXPECT_TRUE(active(d["timeout"], "UI/FailPanel"));
  EXPECT_FALSE(active(d["timeout"], "UI/Mauled"));  // the panel takes the mauling view's place
  EXPECT_FALSE(active(d["timeout"], "Player/ViewCamera/Rifle"));
}

// Restarts twice, once with a paid video and once from the pause. The first gives 30 + 30 = 60 s
// and the second has to be back at 30, so a bonus that stuck to the shared record would show as a
// second 60.
TEST(Mission2, ARewardedRestartAddsThirtySecondsOnce) {
  auto d =
      play(record(R"({"killIndex": 3})") +
           R"({"load": "level2gameplay"}, {"seconds": 12}, {"click": "UI/FailPanel/Box/RetryVideo"},
                   {"reward": "pay"}, {"frames": 2}, {"click": "OpeningUI/Skip"}, {"frames": 2}, )" +
           dump("restarted", "") + R"(, {"click": "UI/PauseButton"}, {"frames": 1}, )" +
           call("level2lion1controller", "Gameplay/Lion1", "restart") +
           R"(, {"frames": 2}, {"click": "OpeningUI/Skip"}, {"frames": 2}, )" + dump("again", ""));
  EXPECT_EQ(d["restarted"]["scene"], "level2gameplay");
  EXPECT_NEAR(d["restarted"]["game_data"]["time"].get<float>(), 60, 0.1);
  // The flag has to be down again once the longer countdown has started, since the shared record
  // lives on into the next restart.
  EXPECT_FALSE(d["restarted"]["game_data"]["istrue"]);
  EXPECT_NEAR(d["again"]["game_data"]["time"].get<float>(), 30, 0.1);
}

// Whichever way a mission is entered, and whatever mission was played before, its next
// unlocks the mission that follows it and only that one.
TEST(Missions2To4, NextUnlocksTheFollowingMissionHoweverTheMissionWasEntered) {
  // The win is a direct call of the controller's success method, so the test does not depend on
  // shots or on how the lions move.
  struct Row {
    int mission;
    std::string win;
  };
  const Row rows[] = {{2, call("moveline2", "Gameplay/Lion2", "missionsuccess")},
                      {3, call("movelion3", "Gameplay/Lion3", "missionsuccess")},
                      {4, call("l4lion3", "Gameplay/Lion33", "Missionsuccess")}};
  // The $ stands for the mission's number and is filled in for each row below.
  const std::string mission_select =
      R"({"click": "Canvas/Title/Play"}, {"frames": 1}, {"click": "Canvas/MissionSelect/Mission$"},
         {"frames": 1}, {"click": "Canvas/MissionSelect/MissionInfo/Box/Start"})";
  // A level button's mission is briefed first: a tap on the briefing goes on.
  const std::string level_button = call("LevelSelectBtn", "Level$", "LoadSelectScene") +
                                   R"(, {"frames": 3}, {"click": "BriefingUI/Tap"})";
  for (const Row& row : rows) {
    // Walks pointers to the two strings, so that the trace can tell by address which way is in
    // use.
    for (const std::string* way : {&mission_select, &level_button}) {
      SCOPED_TRACE(
          "mission " + std::to_string(row.mission) +
          (way == &mission_select ? " from the mission select" : " from its level button"));
      std::string enter = *way;
      // Replaces the first $ and no other, so a way may hold just one. A way without any would
      // make replace throw, as find returns npos.
      enter.replace(enter.find('$'), 1, std::to_string(row.mission));
      // Open up to this mission, as a player who has reached it.
      std::map<std::string, int> expected;
      // Opens the locks from 0 to mission - 2. For mission 3 these are "Selection0" and
      // "Selection1", and after Next "Selection2" has to join them.
      std::string prefs = R"({"set_prefs": {"UnlockLevel": 4)";
      for (int lock = 0; lock <= row.mission - 2; ++lock) {
        expected["Selection" + std::to_string(lock)] = 1;
        prefs += R"(, "Selection)" + std::to_string(lock) + R"(": 1)";
      }
      // The stale index 6 belongs to none of these missions. If entering a mission did not set the
      // index afresh, Next would count on from the old one and open the wrong lock.
      auto d = play(record(R"({"index": 6})") +  // left by a mission played before
                    prefs + R"(}}, {"load": "Menu"}, {"frames": 2}, )" + enter +
                    R"(, {"frames": 3}, )" + kSkipOpening + R"({"seconds": 0.5}, )" + row.win +
                    R"(, {"frames": 2}, {"click": "UI/SuccessPanel/Box/Next"}, {"frames": 2}, )" +
                    dump("next", ""));
      std::map<std::string, int> unlocked;
      // Keeps the numbered locks and leaves out plain "Selection", which is the success marker.
      // Comparing whole maps catches a lock opened by mistake as well as one left shut.
      for (const auto& [key, value] : d["next"]["prefs"].items())
        if (key.starts_with("Selection") && key != "Selection") unlocked[key] = value;
      expected["Selection" + std::to_string(row.mission - 1)] = 1;
      EXPECT_EQ(unlocked, expected);
      // The index has moved on to the following mission's lock: for mission 3 that is mission 4's,
      // 4 - 2 = 2.
      EXPECT_EQ(d["next"]["game_data"]["index"], row.mission - 1);
    }
  }
}

// ---------------------------------------------------------------------------------- mission 3

const std::string kHitAllThree = call("movelion3", "Gameplay/Lion3", "gethit1") + ", " +
                                 call("movelion3", "Gameplay/Lion3", "gethit1") + ", " +
                                 call("movelion3", "Gameplay/Lion3", "gethit1") + ", " +
                                 call("l3movelion2", "Gameplay/Lion2", "gethit1") + ", " +
                                 call("l3movelion2", "Gameplay/Lion2", "gethit1") + ", " +
                                 call("l3movelion3", "Gameplay/Lion1", "gethit1") + ", " +
                                 call("l3movelion3", "Gameplay/Lion1", "gethit1");

// Lion2 and Lion1 take two shots each and Lion3 three. The 1.8 s after each shot lets the bullet
// land and the rifle cycle. The seventh is fired a little after 1 + 6 x 1.8 = 11.8 s, so slower
// shots would give the fleeing lion more time to get away.
TEST(Mission3, ThreeRealKillsWinAndNextUnlocksMission4) {
  std::string shots;
  // The fleeing lion last: its carcass would reach MoveDown before the others were down.
  for (const char* lion : {"Gameplay/Lion2", "Gameplay/Lion2", "Gameplay/Lion1", "Gameplay/Lion1",
                           "Gameplay/Lion3", "Gameplay/Lion3", "Gameplay/Lion3"})
    shots += shoot(lion) + R"(, {"seconds": 1.8}, )";
  auto d = play(
      record(R"({"killIndex": 3})") + R"({"load": "level3gameplay"}, {"seconds": 1}, )" + shots +
      R"({"seconds": 1}, )" + dump("won", kPanels) +
      R"(, {"click": "UI/SuccessPanel/Box/Next"}, {"frames": 2}, {"click": "OpeningUI/Skip"}, {"frames": 2}, )" +
      dump("next", ""));
  EXPECT_TRUE(active(d["won"], "UI/SuccessPanel"));
  EXPECT_FALSE(active(d["won"], "UI/FailPanel"));
  EXPECT_EQ(pref(d["won"], "Selection"), 4);
  EXPECT_EQ(d["next"]["scene"], "level4gameplay");
  EXPECT_EQ(pref(d["next"], "Selection2"), 1);
}

TEST(Mission3, AKilledLionStillSlidingToMoveDownLosesBeforeTheOtherKills) {
  // Killed at once; its carcass keeps retreating to Back and dashing on to MoveDown.
  auto d = play(R"({"load": "level3gameplay"}, {"seconds": 1}, )" +
                call("movelion3", "Gameplay/Lion3", "gethit1") + ", " +
                call("movelion3", "Gameplay/Lion3", "gethit1") + ", " +
                call("movelion3", "Gameplay/Lion3", "gethit1") + R"(, {"seconds": 12}, )" +
                R"({"dump": "slid", "objects": ["UI/SuccessPanel", "UI/FailPanel", "Gameplay/Lion3",
                   "Gameplay/MoveDown"]})");
  const json& s = d["slid"];
  EXPECT_TRUE(s["objects"]["Gameplay/Lion3"]["animator"]["parameters"]["death"]);
  // Compared with the waypoint's own position from the same dump, so the test still holds if the
  // scene moves MoveDown.
  EXPECT_EQ(s["objects"]["Gameplay/Lion3"]["position"],
            s["objects"]["Gameplay/MoveDown"]["position"]);
  EXPECT_TRUE(active(s, "UI/FailPanel"));
  // This loss stops the clock, unlike the one in the next test, where a lion at its goal shows the
  // panel over a running game.
  EXPECT_EQ(s["time_scale"], 0);
}

// The hits are direct calls: three on Lion3 and two on each of the others. Mind that l3movelion3
// sits on Gameplay/Lion1, not on Lion3. They land in one frame, after the fail panel is already
// up.
TEST(Mission3, ALionAtItsGoalShowsTheFailPanelButThreeKillsStillWin) {
  auto d = play(record(R"({"killIndex": 0})") + R"({"load": "level3gameplay"}, {"seconds": 28}, )" +
                dump("l1 arrived", kPanels) + ", " + kHitAllThree + R"(, {"seconds": 1}, )" +
                dump("won", kPanels));
  EXPECT_TRUE(active(d["l1 arrived"], "UI/FailPanel"));
  // The clock still runs under the fail panel, which is what leaves room for the late win.
  EXPECT_EQ(d["l1 arrived"]["time_scale"], 1);
  EXPECT_TRUE(active(d["won"], "UI/SuccessPanel"));
  EXPECT_EQ(pref(d["won"], "Selection"), 4);
}

// Two plays, one with the lion hit once and one with it untouched. One hit wounds it and a second
// would kill it. Both check the walk, and the wounded one also checks where it ends.
TEST(Mission3, TheAttackerWalksOnTheGroundToThePlayerAndMaulsHim) {
  for (bool wounded : {false, true}) {
    SCOPED_TRACE(wounded ? "wounded" : "unhurt");
    const std::string seen =
        R"("Gameplay/Lion2", "Player", "Player/ViewCamera/Rifle", "UI/FailPanel")";
    std::string steps =
        record(R"({"killIndex": 3})") + R"({"load": "level3gameplay"}, {"seconds": 1}, )";
    if (wounded) steps += call("l3movelion2", "Gameplay/Lion2", "gethit1") + ", ";
    // Thirteen dumps, labelled "2" to "26" by the seconds since the first one was waited out, so
    // "18" is 19 s after the load.
    for (int s = 2; s <= 26; s += 2)
      steps += R"({"seconds": 2}, )" + dump(std::to_string(s), seen) + ", ";
    // The loop leaves a comma behind, so a harmless last step closes the list.
    auto d = play(steps + R"({"frames": 1})");
    for (int s = 2; s <= 26; s += 2) {
      const json& at = d[std::to_string(s)]["objects"];
      EXPECT_EQ(at["Gameplay/Lion2"]["position"][1], 0.0) << s << " s";  // feet on the ground
      EXPECT_EQ(at["Player"]["position"], d["2"]["objects"]["Player"]["position"]) << s << " s";
    }
    if (!wounded) continue;  // the unhurt one is still pulled back toward its goal
    // At the player's own ground point it mauls him: the fail panel over the running game.
    const json& end = d["18"];
    // A copy of the rifle's position with its height set to 0 gives the ground point right under
    // the player's view. The lion has to stand exactly there, not just near it.
    json under_the_rifle = end["objects"]["Player/ViewCamera/Rifle"]["position"];
    under_the_rifle[1] = 0.0;
    EXPECT_EQ(end["objects"]["Gameplay/Lion2"]["position"], under_the_rifle);
    EXPECT_TRUE(active(end, "UI/FailPanel"));
    EXPECT_FALSE(active(end, "Player/ViewCamera/Rifle"));
  }
}

// Calling restarts asks for the video, and the "pay" step answers it. The second restart goes
// through the pause panel and pays nothing, so the countdown has to fall back from 60 to 30 s.
TEST(Mission3, ARewardedRestartAddsThirtySecondsOnce) {
  auto d =
      play(R"({"load": "level3gameplay"}, {"seconds": 1}, )" +
           call("movelion3", "Gameplay/Lion3", "restarts") +
           R"(, {"reward": "pay"}, {"frames": 2}, {"click": "OpeningUI/Skip"}, {"frames": 2}, )" +
           dump("restarted", "") +
           R"(, {"click": "UI/PauseButton"}, {"frames": 1}, {"click": "UI/PausePanel/Box/Restart"},
                    {"frames": 2}, {"click": "OpeningUI/Skip"}, {"frames": 2}, )" +
           dump("again", ""));
  EXPECT_NEAR(d["restarted"]["game_data"]["time"].get<float>(), 60, 0.1);
  EXPECT_NEAR(d["again"]["game_data"]["time"].get<float>(), 30, 0.1);
}

// ---------------------------------------------------------------------------------- mission 4

TEST(Mission4, ThePatrollerAndTheAttackerKilledWinAndNextUnlocksMission5) {
  // One shot kills Lion33, while Lion44 needs two with 1.8 s between them. The panel is up within
  // half a second of the third shot.
  auto d = play(
      R"({"load": "level4gameplay"}, {"seconds": 1}, )" + shoot("Gameplay/Lion33") +
      R"(, {"seconds": 1.8}, )" + shoot("Gameplay/Lion44") + R"(, {"seconds": 1.8}, )" +
      shoot("Gameplay/Lion44") + R"(, {"seconds": 0.5}, )" + dump("won", kPanels) +
      R"(, {"click": "UI/SuccessPanel/Box/Next"}, {"frames": 2}, {"click": "OpeningUI/Skip"}, {"frames": 2}, )" +
      dump("next", ""));
  EXPECT_TRUE(active(d["won"], "UI/SuccessPanel"));
  EXPECT_EQ(pref(d["won"], "Selection"), 5);
  EXPECT_EQ(d["next"]["scene"], "level5gameplay");
  EXPECT_EQ(pref(d["next"], "Selection3"), 1);
}

// The win needs two kills, so a plain count of the calls to dead would reach it with one lion. One
// second is enough to see that, as the real win above shows within 0.5 s of its last shot.
TEST(Mission4, ASecondHitOnThePatrollersCarcassIsNotTheSecondKill) {
  auto d = play(R"({"load": "level4gameplay"}, {"seconds": 1}, )" +
                call("l4lion3", "Gameplay/Lion33", "dead") + ", " +
                call("l4lion3", "Gameplay/Lion33", "dead") + R"(, {"seconds": 1}, )" +
                dump("after", kPanels));
  EXPECT_FALSE(active(d["after"], "UI/SuccessPanel"));
}

// A single gethit leaves the lion alive but on its wounded course. No other shot is fired, and the
// loss is looked for 28 s after the load.
TEST(Mission4, TheWoundedAttackerReachesItsAttackPointLeapsAndWinsUnlessBothDieFirst) {
  auto d = play(
      R"({"load": "level4gameplay"}, {"seconds": 1}, )" +
      call("l4lion4", "Gameplay/Lion44", "gethit") + R"(, {"seconds": 27}, )" +
      R"({"dump": "leapt", "objects": ["UI/FailPanel", "Gameplay/Lion44", "Gameplay/PTarget"]})");
  const json& s = d["leapt"];
  EXPECT_TRUE(active(s, "UI/FailPanel"));
  EXPECT_EQ(s["time_scale"], 0);
  // The leap is one frame's bound toward the player from the attack point, in the attack pose.
  EXPECT_TRUE(s["objects"]["Gameplay/Lion44"]["animator"]["parameters"]["attack"]);
}

// Nobody fires, and the dumps at 14.5 and 17 s bracket the moment the lion passes its point and
// the mission is lost.
TEST(Mission4, TheUnhurtAttackerPastT2LosesTheMission) {
  auto d = play(R"({"load": "level4gameplay"}, {"seconds": 14.5}, )" + dump("on its way", kPanels) +
                R"(, {"seconds": 2.5}, )" + dump("lost", kPanels));
  EXPECT_FALSE(active(d["on its way"], "UI/FailPanel"));
  EXPECT_TRUE(active(d["lost"], "UI/FailPanel"));
  EXPECT_EQ(d["lost"]["time_scale"], 0);
}

// Runs the content check over broken fixture scenes instead of playing them: one list is an entry
// short and one is absent, and each has its own wording.
TEST(Mission4, AScenePatrolNeedsExactlyEightWaypoints) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.extra_content = {fs::path(VELDT_SOURCE_DIR) / "tests/game/missions/early/fixtures"};
  std::ostringstream out, err;
  EXPECT_EQ(run_check(options, out, err), 2);
  // The expected text names the file, the JSON path of the field and the count found. It ends with
  // the line break, so nothing may follow the count on that line.
  EXPECT_NE(err.str().find("scenes/SevenWaypoints.json: /objects/0/components/0/target: "
                           "expected exactly 8 entries, found 7\n"),
            std::string::npos);
  EXPECT_NE(err.str().find("scenes/NoWaypoints.json: /objects/0/components/0/target: expected a "
                           "list of exactly 8 entries, found none\n"),
            std::string::npos);
}

// ---------------------------------------------------------------------------------- mission 5

TEST(Mission5, KillingTheTwoMarkedLionsWinsAndNextUnlocksMission6) {
  // Two shots each for Lion3 and Lion2. Lion1 has to stay alive, as the next test shows, so it is
  // not aimed at.
  auto d = play(
      R"({"load": "level5gameplay"}, {"seconds": 1}, )" + shoot("Gameplay/Lion3") +
      R"(, {"seconds": 1.8}, )" + shoot("Gameplay/Lion3") + R"(, {"seconds": 1.8}, )" +
      shoot("Gameplay/Lion2") + R"(, {"seconds": 1.8}, )" + shoot("Gameplay/Lion2") +
      R"(, {"seconds": 1}, )" + dump("won", kPanels) +
      R"(, {"click": "UI/SuccessPanel/Box/Next"}, {"frames": 2}, {"click": "OpeningUI/Skip"}, {"frames": 2}, )" +
      dump("next", ""));
  EXPECT_TRUE(active(d["won"], "UI/SuccessPanel"));
  // The win leaves the marker at 5, the same value as mission 4's win, where missions 2 to 4 leave
  // the number of the mission that follows.
  EXPECT_EQ(pref(d["won"], "Selection"), 5);
  EXPECT_EQ(d["next"]["scene"], "level6gameplay");
  EXPECT_EQ(pref(d["next"], "Selection4"), 1);
}

// Two plays for two ways to lose. In the first, two hits kill Lion1, and the dumps at 0.45 and
// 0.55 s bracket the half second before the panel.
TEST(Mission5, KillingTheProtectedLionOrLettingOneArriveLoses) {
  auto killed = play(R"({"load": "level5gameplay"}, {"seconds": 1}, )" +
                     call("movel1", "Gameplay/Lion1", "gethit1") + ", " +
                     call("movel1", "Gameplay/Lion1", "gethit1") + R"(, {"seconds": 0.45}, )" +
                     dump("0.45 s", kPanels) + R"(, {"seconds": 0.1}, )" + dump("0.55 s", kPanels));
  EXPECT_FALSE(active(killed["0.45 s"], "UI/FailPanel"));
  EXPECT_TRUE(active(killed["0.55 s"], "UI/FailPanel"));
  EXPECT_EQ(killed["0.55 s"]["time_scale"], 0);

  // No shot is fired here, so a loss by 25 s comes from the lions' own movement.
  auto arrived = play(R"({"load": "level5gameplay"}, {"seconds": 25}, )" + dump("lost", kPanels));
  EXPECT_TRUE(active(arrived["lost"], "UI/FailPanel"));
  EXPECT_FALSE(active(arrived["lost"], "UI/SuccessPanel"));
  EXPECT_EQ(arrived["lost"]["time_scale"], 0);
}

// ---------------------------------------------------------------------------------- mission 6

TEST(Mission6, TheClockCountsTwentySecondsAndShootingEveryRunnerWins) {
  // Two hits for each of the seven runners, all dealt in one frame at the start, before any of
  // them can get near the line.
  std::string hits;
  for (int i = 1; i <= 7; ++i) {
    std::string lion = "Gameplay/Lion" + std::to_string(i);
    hits += call("l6movelion", lion, "gethit1") + ", " + call("l6movelion", lion, "gethit1") + ", ";
  }
  // The waits add up to 2 + 18.5 = 20.5 s, just past the twenty on the clock. The first literal is
  // made a std::string because two literals can't be joined with +.
  auto d = play(std::string(R"({"load": "level6gameplay"}, {"frames": 1}, )") +
                R"({"dump": "start", "components": ["Gameplay/Line#over6"]}, )" + hits +
                R"({"seconds": 2}, {"dump": "cleared", "components": ["Gameplay/Line#over6"]},
                   {"seconds": 18.5}, )" +
                R"({"dump": "won", "objects": ["UI/SuccessPanel", "UI/FailPanel"],
                   "components": ["Gameplay/Line#over6"]},
                   {"click": "UI/SuccessPanel/Box/Next"}, {"frames": 2}, )" +
                dump("next", "") + R"(, {"click": "OpeningUI/Skip"}, {"frames": 2}, )" +
                dump("skipped", ""));
  // Read after a single frame, so the label still shows the full time. It is the text on the
  // screen that is compared, not a number.
  EXPECT_EQ(d["start"]["components"]["Gameplay/Line#over6"]["tim"]["text"], "20");
  EXPECT_EQ(d["cleared"]["components"]["Gameplay/Line#over6"]["killed"]["text"], "7");
  EXPECT_TRUE(active(d["won"], "UI/SuccessPanel"));
  EXPECT_EQ(d["won"]["components"]["Gameplay/Line#over6"]["tim"]["text"], "0");
  EXPECT_EQ(pref(d["won"], "Selection"), 6);
  EXPECT_EQ(pref(d["next"], "Selection5"), 1);
  EXPECT_EQ(d["next"]["scene"], "level7opening");  // mission 7 opens with its sequence
  EXPECT_EQ(d["skipped"]["scene"], "level7gameplay");
}

// With nobody shot, a runner is through by 12 s, well before the twenty-second clock could end the
// mission.
TEST(Mission6, ALionThroughTheLineLosesTheMission) {
  auto d = play(R"({"load": "level6gameplay"}, {"seconds": 12}, )" + dump("lost", kPanels));
  EXPECT_TRUE(active(d["lost"], "UI/FailPanel"));
  EXPECT_FALSE(active(d["lost"], "UI/SuccessPanel"));
  EXPECT_EQ(d["lost"]["time_scale"], 0);
}

}  // namespace
}  // namespace veldt::game

namespace veldt::game {
namespace {

// ------------------------------------------------------------------- the rewarded variants

struct Rewarded {
  // Has to be of the form levelKgameplay, since the lock index is worked out from it.
  const char* scene;
  std::string win;   // calls that show the success panel
  std::string lose;  // a call that shows the fail panel, if one does
  const char* next_scene;
  const char* unlock;  // the key the rewarded next writes, from a start at the mission select
};

TEST(RewardedVariants, EachMissionsPaidNextUnlocksAndLoadsTheFollowingOneAndAPaidRetryReloads) {
  const Rewarded rows[] = {
      {"level2gameplay", call("moveline2", "Gameplay/Lion2", "missionsuccess"),
       call("level2lion1controller", "Gameplay/Lion1", "missionfailpanel"), "level3gameplay",
       "Selection1"},
      {"level3gameplay", call("movelion3", "Gameplay/Lion3", "missionsuccess"),
       call("movelion3", "Gameplay/Lion3", "failp"), "level4gameplay", "Selection2"},
      {"level4gameplay", call("l4lion3", "Gameplay/Lion33", "Missionsuccess"),
       call("l4lion4", "Gameplay/Lion44", "failp"), "level5gameplay", "Selection3"},
      {"level5gameplay",
       call("movel3", "Gameplay/Lion3", "dead") + ", " + call("movel2", "Gameplay/Lion2", "dead"),
       call("movel1", "Gameplay/Lion1", "dead"), "level6gameplay", "Selection4"},
      // Mission 6 is lost only by a lion through its line (Mission6 above).
      {"level6gameplay", call("over6", "Gameplay/Line", "succ"), "", "level7gameplay",
       "Selection5"},
  };
  for (const Rewarded& row : rows) {
    SCOPED_TRACE(row.scene);
    // Sets the index as the mission select would: "level4gameplay" gives 2, and the paid Next then
    // writes "Selection3". The counter at 3 sends mission 2's loss straight to the fail panel.
    std::string load = record(R"({"killIndex": 3, "index": )" +
                              std::to_string(lock_index_of_scene(row.scene)) + "}") +
                       R"({"load": ")" + row.scene + R"("}, {"seconds": 0.5}, )";
    auto d = play(load + row.win + R"(, {"frames": 2}, )" +
                  call("UiButton", "UI/SuccessPanel/Box/NextVideo", "click") +
                  R"(, {"frames": 1}, )" + dump("unpaid", "") +
                  R"(, {"reward": "pay"}, {"frames": 2}, )" + kSkipOpening + dump("paid", ""));
    // A frame after the press the mission is still loaded: the button just asks for the video, and
    // the next scene waits for the reward.
    EXPECT_EQ(d["unpaid"]["scene"], row.scene);
    EXPECT_EQ(d["paid"]["scene"], row.next_scene);
    EXPECT_EQ(pref(d["paid"], row.unlock), 1);
    // An empty lose would also leave two commas in a row in the scenario, so the row has to stop
    // here.
    if (row.lose.empty()) continue;
    auto r = play(load + row.lose + R"(, {"frames": 2}, )" +
                  call("UiButton", "UI/FailPanel/Box/RetryVideo", "click") +
                  R"(, {"reward": "pay"}, {"frames": 2}, )" + kSkipOpening + dump("retried", ""));
    EXPECT_EQ(r["retried"]["scene"], row.scene);
    // The paid 30 s on top of the 30, less the moments the countdown has run.
    EXPECT_NEAR(r["retried"]["game_data"]["time"].get<float>(), 60, 1);
  }
}

}  // namespace
}  // namespace veldt::game

namespace veldt::game {
namespace {

// ------------------------------------------------------------------------- the briefings

// The language is chosen once per process, so each language is its own test.
void each_cell_shows_its_own_briefing(const std::string& lang) {
  // Locks 0 to 4 open missions 2 to 6; mission 1 needs none. The language goes into the prefs
  // before the menu is loaded, so that its texts come up in it.
  std::string steps = R"({"set_prefs": {"lang": ")" + lang +
                      R"(", "Selection0": 1, "Selection1": 1, "Selection2": 1, "Selection3": 1,
                        "Selection4": 1}}, {"load": "Menu"}, {"frames": 2},
                        {"click": "Canvas/Title/Play"}, {"frames": 2}, )";
  // Opens, dumps and closes the panel cell by cell, so each briefing has to replace the one before
  // it on the same label.
  for (int m = 1; m <= 6; ++m) {
    std::string cell = "Canvas/MissionSelect/Mission" + std::to_string(m);
    steps += R"({"click": ")" + cell + R"("}, {"frames": 2}, {"dump": "m)" + std::to_string(m) +
             R"(", "components": ["Canvas/MissionSelect/MissionInfo/Box/Text#UiText"]}, )" +
             R"({"click": "Canvas/MissionSelect/MissionInfo/Box/Close"}, {"frames": 2}, )";
  }
  auto d = play(steps + R"({"frames": 1})");
  std::set<std::string> texts;
  for (int m = 1; m <= 6; ++m) {
    std::string text = d["m" + std::to_string(m)]["components"]
                        ["Canvas/MissionSelect/MissionInfo/Box/Text#UiText"]["text"];
    texts.insert(text);
    // One check for both languages: an English briefing has to mention a lion, and a Chinese one
    // must not, which catches a text left untranslated.
    EXPECT_EQ(text.find("lion") != std::string::npos || text.find("Lion") != std::string::npos,
              lang == "en")
        << text;
  }
  // A set drops duplicates, so six entries mean six different briefings. A panel that kept the
  // previous cell's text would leave fewer.
  EXPECT_EQ(texts.size(), 6u);
  std::string spare = lang == "en" ? "spare the lioness" : "母狮";
  // Searches the serialized dump of mission 5, the mission with a lion to protect. The Chinese
  // words can be found in it because dump() leaves UTF-8 text unescaped by default.
  EXPECT_NE(d["m5"].dump().find(spare), std::string::npos);
}

TEST(Briefings, EachMissionsCellPutsItsOwnBriefingOnThePanelInChinese) {
  each_cell_shows_its_own_briefing("zh");
}

TEST(Briefings, EachMissionsCellPutsItsOwnBriefingOnThePanelInEnglish) {
  each_cell_shows_its_own_briefing("en");
}

}  // namespace
}  // namespace veldt::game
