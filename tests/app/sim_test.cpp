/*
 * Runs the scenario runner, the stage runner and the content check inside the test process and
 * compares their exit codes, error text and JSON output. Most Sim tests hand a scenario to run(),
 * which collects the results in a SimRun; each dump step becomes one output line that the test
 * parses. The stage and Check tests set up their own RuntimeOptions, with preferences kept in
 * memory. Throughout, 0 means the work was done and 2 means the input was refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include "app/check.h"
#include "app/runtime.h"
#include "app/sim.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/scene_library.h"
#include "game/shooting/vz_action_camera.h"
#include "tests/support/temp_folder.h"

namespace veldt {
namespace {

namespace fs = std::filesystem;

// What one run left behind. `lines` holds one JSON text per dump step, in step order, so the first
// dump is lines[0]; `err` is kept whole for the message tests.
struct SimRun {
  int code;
  std::vector<std::string> lines;
  std::string err;
};

// Each run keeps its preferences in `data_dir` (default: a fresh folder of the run's own).
SimRun run(const std::string& scenario, fs::path data_dir = {}) {
  // Declared first so that the folder object outlives the whole simulation. It is created even
  // when the caller passes a folder, and is then left unused.
  test_support::TempFolder own("veldt-sim");
  SimArgs args;
  args.content = {fs::path(VELDT_SOURCE_DIR) / "tests/app/fixtures"};
  // An empty path means "not given". Two runs see each other's preferences only when a test passes
  // the same folder to both.
  args.data_dir = data_dir.empty() ? own.path() : data_dir;
  std::ostringstream out, err;
  SimRun r;
  r.code = run_sim_text(scenario, "scenario.json", args, out, err);
  std::istringstream lines(out.str());
  // The newline that ends the last dump adds no empty entry, so lines.size() equals the number of
  // dumps.
  for (std::string l; std::getline(lines, l);) r.lines.push_back(l);
  r.err = err.str();
  return r;
}

// Each row pairs a bad scenario with the start of the message it must give. Steps count from 0,
// and the message goes on to name the step's key and, where it applies, the field inside it.
TEST(Sim, MalformedScenariosStopWithExitTwoNamingTheStep) {
  struct Case {
    const char* scenario;
    const char* message;
  };
  // Where a number is refused depends on its size: 1e400 does not fit a double and fails in the
  // parser with a line and column, while 1e12 parses and fails the step's own limit. A frame_dt of
  // 1e-300 is accepted as a setting, but one second would then need 1e300 frames, so the seconds
  // step is blamed. A load of "Broken" is reported as step 0 even though a frames step follows it.
  const Case cases[] = {
      {"{", "scenario.json: line 1, column 2: not valid JSON"},
      {R"({"steps": [{"frames": 1e400}]})",
       "scenario.json: line 1, column 23: number out of range: 1e400"},
      {R"({"settings": {"frame_dt": 1e-300}, "steps": [{"seconds": 1}]})",
       "scenario.json: step 0 seconds: more than 10000000 frames at settings.frame_dt"},
      {R"({"steps": [{"load": "Nowhere"}]})",
       "scenario.json: step 0 load: no scene \"Nowhere\" in the catalogue"},
      {R"({"steps": [{"load": "Broken"}, {"frames": 1}]})",
       "scenario.json: step 0 load: scenes/Broken.json: /objects/0/components/0/type: unknown "
       "component type \"NoSuchType\""},
      {R"({"steps": 3})", "scenario.json: expected {\"settings\": {...}, \"steps\": [...]}"},
      {R"({"settings": {"frame_dt": -1}, "steps": []})",
       "scenario.json: settings.frame_dt: expected a number of seconds above 0 and up to 10"},
      {R"({"steps": [{"load": "SimRoom"}, {"frames": 1}, {"click": "UI/Nope"}]})",
       "scenario.json: step 2 click: no object at path \"UI/Nope\""},
      {R"({"steps": [{"frames": 1e12}]})",
       "scenario.json: step 0 frames: expected a whole number from 0 to 10000000"},
      {R"({"steps": [{"load": "SimRoom"}, {"frames": 1}, {"call": {"component": "UiButton", "method": "fly"}}]})",
       "scenario.json: step 2 call: UiButton has no method fly"},
      {R"({"steps": [{"load": "SimRoom"}, {"frames": 1}, {"call": {"component": "AudioSource", "method": "play", "arg": 3}}]})",
       "scenario.json: step 2 call.arg: play takes no argument"},
      {R"({"steps": [{"dump": "x", "components": ["NoSuchType"]}]})",
       "scenario.json: step 0 dump: unknown component type NoSuchType"},
      {R"({"steps": [{"jump": 1}]})", "scenario.json: step 0 jump: unknown step"},
      {R"({"steps": [{"set_game_data": {"killIndex": "3"}}]})",
       "scenario.json: step 0 set_game_data.killIndex: expected a 32-bit integer"},
      {R"({"steps": [{"set_game_data": {"kilIndex": 3}}]})",
       "scenario.json: step 0 set_game_data.kilIndex: the shared record has no such field"},
      {R"({"steps": [{"reward": "pay"}]})",
       "scenario.json: step 0 reward: the scenario has no simulated host (settings.host is not "
       "\"sim\")"},
  };
  for (const auto& c : cases) {
    SimRun r = run(c.scenario);
    EXPECT_EQ(r.code, 2) << c.scenario;
    // Only the beginning is compared, so the error text may continue after the expected message.
    // An error shorter than the message still fails.
    EXPECT_EQ(r.err.substr(0, std::string(c.message).size()), c.message) << c.scenario;
  }
}

TEST(Sim, DumpShowsSceneObjectsComponentsAndTheLogSinceTheLastDump) {
  SimRun r = run(R"({"settings": {"boot": false}, "steps": [
    {"load": "SimRoom"}, {"frames": 2},
    {"click": "UI/Beep"},
    {"dump": "a", "objects": ["Hidden", "UI/Beep"], "components": ["UI/Title#UiText", "UiButton"]},
    {"frames": 1},
    {"dump": "b"}]})");
  // The assertions stop the test before the lines are indexed, because a failed run may have fewer
  // dumps than expected.
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 2u);
  auto a = nlohmann::json::parse(r.lines[0]);
  EXPECT_EQ(a["scene"], "SimRoom");
  // An inactive object can still be dumped when it is asked for by path.
  EXPECT_EQ(a["objects"]["Hidden"]["active"], false);
  // A "path#Type" request puts that component's fields directly under the key. A bare type name,
  // as with "UiButton" below, gives a map from object path to component.
  EXPECT_EQ(a["components"]["UI/Title#UiText"]["text"], "Veldt");
  EXPECT_EQ(a["components"]["UiButton"]["UI/Beep"]["_object"]["path"], "UI/Beep");
  EXPECT_EQ(a["game_data"]["namber"], 0);
  // The second dump asks for no objects or components, yet still carries the scene and the log.
  // Its log is empty because the one frame in between logged nothing and the first dump had
  // already shown what came before.
  auto b = nlohmann::json::parse(r.lines[1]);
  EXPECT_EQ(b["scene"], "SimRoom");
  EXPECT_EQ(b["log"], nlohmann::json::array()) << "only what was logged since the last dump";
}

// The two runs share nothing but the folder, so the values must pass through the stored file. One
// number and one string check that each keeps its type.
TEST(Sim, PreferencesWrittenInOneRunAreReadByTheNext) {
  test_support::TempFolder dir("veldt-sim");
  ASSERT_EQ(run(R"({"steps": [{"set_prefs": {"Selection3": 1, "lang": "en"}}]})", dir.path()).code,
            0);
  SimRun r = run(R"({"steps": [{"dump": "later"}]})", dir.path());
  ASSERT_EQ(r.code, 0) << r.err;
  auto d = nlohmann::json::parse(r.lines.at(0));
  EXPECT_EQ(d["prefs"]["Selection3"], 1);
  EXPECT_EQ(d["prefs"]["lang"], "en");
}

TEST(Sim, ADumpShowsStoredBytesThatAreNotUtf8AsReplacementCharacters) {
  test_support::TempFolder dir("veldt-sim");
  // The byte 0xFF never occurs in valid UTF-8, and JSON text has to be UTF-8. The dump therefore
  // shows U+FFFD, whose bytes are EF BF BD, and keeps the letters on both sides. The hex escape
  // ends before "n" because n is not a hex digit.
  PrefsStore::open(dir.path())->set_string("lang", "e\xffn");
  SimRun r = run(R"({"steps": [{"dump": "bytes"}]})", dir.path());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.lines.at(0))["prefs"]["lang"], "e\xEF\xBF\xBDn");
}

TEST(Sim, SecondsRunRealTimeWhileGameTimeIsFrozen) {
  // 1.05 is deliberately not a whole number of 0.1 s frames, so the rounding shows: rounding up
  // runs 11 frames, while rounding down would run 10 and leave the real clock at 1.1.
  SimRun r = run(R"({"settings": {"boot": false, "frame_dt": 0.1}, "steps": [
    {"load": "SimRoom"}, {"frames": 1}, {"time_scale": 0}, {"seconds": 1.05}, {"dump": "t"}]})");
  ASSERT_EQ(r.code, 0) << r.err;
  auto d = nlohmann::json::parse(r.lines.at(0));
  EXPECT_NEAR(d["clocks"]["real"].get<double>(), 1.2, 1e-5);  // 1 + round-up(1.05 / 0.1) frames
  // Only the one frame before time_scale became 0 moved the game clock.
  EXPECT_NEAR(d["clocks"]["game"].get<double>(), 0.1, 1e-5);
}

// The first row gives no test_mode and reads true, so that value comes from the scene. The second
// row shows that a setting overrides it; the third alone could not tell the two apart.
TEST(Sim, TheScenesTestModeCountsUnlessTheSettingsGiveOne) {
  for (const auto& [settings, is_test] :
       std::vector<std::pair<std::string, bool>>{{R"({"boot": false})", true},
                                                 {R"({"boot": false, "test_mode": false})", false},
                                                 {R"({"boot": false, "test_mode": true})", true}}) {
    SimRun r = run(R"({"settings": )" + settings + R"(, "steps": [
      {"load": "TestBuild"}, {"frames": 1}, {"dump": "bridge", "components": ["Constant"]}]})");
    ASSERT_EQ(r.code, 0) << r.err;
    auto d = nlohmann::json::parse(r.lines.at(0));
    EXPECT_EQ(d["components"]["Constant"]["Bridge"]["isTest"], is_test) << settings;
  }
}

// On a phone the video covers the app and the game is suspended; the simulated host too.
TEST(Sim, NoGameFramesRunWhileARewardedVideoPlays) {
  // The click on the countdown asks for the video, and the "reward" step pays it, which needs the
  // "sim" host. Ten seconds pass between the first two dumps with nothing moving. After the
  // payment one frame runs before the last dump, so the time left has grown by 30 seconds less
  // that frame's 1/60.
  SimRun r = run(R"({"settings": {"host": "sim", "boot": false}, "steps": [
    {"load": "boot"}, {"frames": 1}, {"load": "LionMission1"}, {"seconds": 1},
    {"call": {"component": "Lioncontroller", "method": "setshootbool"}},
    {"click": "UI/Countdown"}, {"dump": "asked", "objects": ["LION"]},
    {"seconds": 10}, {"dump": "watched", "objects": ["LION"]},
    {"reward": "pay"}, {"frames": 1}, {"dump": "paid"}]})");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 3u);
  auto asked = nlohmann::json::parse(r.lines[0]), watched = nlohmann::json::parse(r.lines[1]),
       paid = nlohmann::json::parse(r.lines[2]);
  // The charge and the countdown stand still under the video, and the clocks with them.
  EXPECT_EQ(watched["objects"]["LION"]["position"], asked["objects"]["LION"]["position"]);
  EXPECT_EQ(watched["game_data"]["time"], asked["game_data"]["time"]);
  EXPECT_EQ(watched["clocks"], asked["clocks"]);
  // The game resumes where it was, with the 30 seconds the video bought.
  EXPECT_NEAR(paid["game_data"]["time"].get<double>() - asked["game_data"]["time"].get<double>(),
              30 - 1.0 / 60, 1e-3);
}

// A stage runs its steps on a runtime that plays on: the shipped page's won mission 1.
TEST(Sim, AStageLeavesTheGameWhereItsStepsEndAndPlayGoesOn) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  Runtime rt(options);
  std::ostringstream out, err;
  const fs::path stage = fs::path(VELDT_SOURCE_DIR) / "web/scenarios/stage_mission1_won.json";
  // The stage works on the caller's own Runtime, so the world it leaves behind can be inspected
  // and played further below.
  ASSERT_EQ(run_stage(rt, stage, out, err), 0) << err.str();
  SceneObject* panel = rt.world().find_path("UI/SuccessPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->active_in_hierarchy());
  rt.run_frames(2);  // the player's frames follow
  EXPECT_TRUE(rt.world().find_path("UI/SuccessPanel/Box/Watch")->active_in_hierarchy());
  // `err` is shared by both stage runs, so the message is searched for within the text rather than
  // compared whole.
  EXPECT_EQ(run_stage(rt, "/no/such/stage.json", out, err), 2);
  EXPECT_NE(err.str().find("/no/such/stage.json: cannot read the file"), std::string::npos);
}

TEST(Check, NamesTheFileAndProblemOfABadSceneAndExitsTwo) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  // The fixtures are checked along with the shipped scenes. As the whole error text is compared, a
  // second faulty fixture in this folder would fail this test.
  options.extra_content = {fs::path(VELDT_SOURCE_DIR) / "tests/app/fixtures"};
  std::ostringstream out, err;
  EXPECT_EQ(run_check(options, out, err), 2);
  EXPECT_EQ(err.str(),
            "scenes/Broken.json: /objects/0/components/0/type: unknown component type "
            "\"NoSuchType\"\n");
}

TEST(Check, RefusesAMissionRecordWhoseScenesAreNotInTheCatalogue) {
  test_support::TempFolder folder("veldt-check");
  fs::create_directories(folder.path() / "tables");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before run_check reads it. The "tables" folder must exist first, as ofstream creates no
  // folders.
  std::ofstream(folder.path() / "tables/missions.json") << R"({"rows": [
    {"number": 1, "scene": "Menu", "success_marker": 2, "next": {"scene": "Nowhere"}, "main": "Lost"}]})";
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.extra_content = {folder.path()};
  std::ostringstream out, err;
  // One run reports both missing scenes, so the check does not stop at the first. "Menu" in the
  // same row draws no complaint because it is in the catalogue.
  EXPECT_EQ(run_check(options, out, err), 2);
  EXPECT_EQ(err.str(),
            "tables/missions.json: /rows/0/next/scene: no scene \"Nowhere\" in the catalogue\n"
            "tables/missions.json: /rows/0/main: no scene \"Lost\" in the catalogue\n");
}

TEST(Check, TheShippedScenesAllLoad) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  std::ostringstream out, err;
  EXPECT_EQ(run_check(options, out, err), 0) << err.str();
}

// Pause and result panels freeze time in every mission; a bullet camera without another time
// system would thaw them within frames.
TEST(Check, EveryShippedBulletCameraLeavesFreezesToThePanels) {
  RuntimeOptions options;
  options.in_memory_prefs = true;
  options.boot = false;
  Runtime rt(options);
  int cameras = 0;
  for (const std::string& name : rt.scenes().names()) {
    rt.world().load_scene(name, World::Opening::Skip);
    // A frame of zero length: the newly loaded scene is ticked once without adding time.
    rt.tick(0);
    for (auto* camera : rt.world().find_components<game::Vz_ActionCamera>(true)) {
      EXPECT_TRUE(camera->HaveAnotherTimeSytem) << name;
      ++cameras;
    }
  }
  // Without this the test would pass even if the search found no camera in any scene.
  EXPECT_GT(cameras, 0);
}

}  // namespace
}  // namespace veldt
