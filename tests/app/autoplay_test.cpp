#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "game/state/missions.h"
#include "tests/support/temp_folder.h"

namespace veldt {
namespace {

nlohmann::json autoplay(std::vector<std::string> args) {
  test_support::TempFolder folder("veldt-autoplay");
  auto report = folder.path() / "report.json";
  std::vector<std::string> line = {"--headless", "--autoplay", "--report", report.string()};
  line.insert(line.end(), args.begin(), args.end());
  CommandLine cl;
  EXPECT_EQ(parse_command_line(line, cl), "");
  std::ostringstream out, err;
  run_autoplay(cl, out, err);
  std::ifstream f(report);
  return nlohmann::json::parse(f);
}

// The bot goes through the real menu, aims by dragging in the aim area and taps fire; after each
// win it follows the success panel's next button, so missions 2 to 6 are reached by next alone.
TEST(Autoplay, WinsMissionsOneToSixThroughTheMenuTheTouchInputAndTheNextButtons) {
  auto r = autoplay({"--missions", "1-6", "--channel", "xiaomi"});
  ASSERT_EQ(r["missions"].size(), 6u);
  for (int m = 0; m < 6; ++m) {
    SCOPED_TRACE(m + 1);
    EXPECT_EQ(r["missions"][m]["outcome"], "won");
    EXPECT_EQ(r["missions"][m]["started_by"], m == 0 ? "menu" : "next");
    EXPECT_GE(r["missions"][m]["shots"].get<int>(), 1);
  }
  EXPECT_EQ(r["missions"][0]["kills"], 1);
  EXPECT_EQ(r["missions"][2]["kills"], 3);
}

// Holding fire, every mission is lost, each one started from the mission select.
TEST(Autoplay, HoldingFireLosesEveryMissionStartedFromTheMissionSelect) {
  auto r = autoplay({"--missions", "2-6", "--hold-fire"});
  ASSERT_EQ(r["missions"].size(), 5u);
  for (const auto& m : r["missions"]) {
    SCOPED_TRACE(m["mission"].get<int>());
    EXPECT_EQ(m["outcome"], "lost");
    EXPECT_EQ(m["started_by"], "menu");
    EXPECT_EQ(m["shots"], 0);
  }
}

// The zebra chases are won by killing the lion and never the zebra, the survival missions by
// stopping every lion before the line, each reached by the last one's next button; holding
// fire, each of them is lost, started from the mission select.
TEST(Autoplay, WinsMissionsSevenToTwelveByNextAndLosesThemHoldingFire) {
  auto played = autoplay({"--missions", "7-12"});
  auto held = autoplay({"--missions", "7-12", "--hold-fire"});
  ASSERT_EQ(played["missions"].size(), 6u);
  ASSERT_EQ(held["missions"].size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(7 + i);
    EXPECT_EQ(played["missions"][i]["outcome"], "won");
    EXPECT_EQ(played["missions"][i]["started_by"], i == 0 ? "menu" : "next");
    EXPECT_EQ(held["missions"][i]["outcome"], "lost");
    EXPECT_EQ(held["missions"][i]["started_by"], "menu");
    EXPECT_EQ(held["missions"][i]["shots"], 0);
  }
  EXPECT_EQ(played["missions"][0]["kills"], 1);  // the lion alone
  EXPECT_EQ(played["missions"][1]["kills"], 1);
}

// The range is that of the mission records: past their end is refused, naming the end.
TEST(Autoplay, AMissionPastTheRecordsIsRefused) {
  CommandLine cl;
  ASSERT_EQ(parse_command_line({"--headless", "--autoplay", "--missions", "2-99"}, cl), "");
  std::ostringstream out, err;
  EXPECT_EQ(run_autoplay(cl, out, err), 2);
  EXPECT_EQ(err.str(), "autoplay: --missions needs A-B with 1 <= A <= B <= " +
                           std::to_string(game::missions().size()) + "\n");
  EXPECT_GE(game::missions().size(), 12);
}

}  // namespace
}  // namespace veldt
