#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"

namespace veldt {
namespace {

nlohmann::json autoplay(std::vector<std::string> args, const std::string& name) {
  auto report = std::filesystem::temp_directory_path() / ("veldt-autoplay-" + name + ".json");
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
  auto r = autoplay({"--missions", "1-6", "--channel", "xiaomi"}, "win");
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
  auto r = autoplay({"--missions", "2-6", "--hold-fire"}, "hold");
  ASSERT_EQ(r["missions"].size(), 5u);
  for (const auto& m : r["missions"]) {
    SCOPED_TRACE(m["mission"].get<int>());
    EXPECT_EQ(m["outcome"], "lost");
    EXPECT_EQ(m["started_by"], "menu");
    EXPECT_EQ(m["shots"], 0);
  }
}

}  // namespace
}  // namespace veldt
