#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"

namespace veldt {
namespace {

// The bot goes through the real menu, aims by dragging in the aim area and taps fire: mission 1
// must be won that way, and the report must say so.
TEST(Autoplay, WinsMissionOneThroughTheMenuAndTheTouchInput) {
  auto report = std::filesystem::temp_directory_path() / "veldt-autoplay-report.json";
  CommandLine cl;
  ASSERT_EQ(parse_command_line({"--headless", "--autoplay", "--missions", "1-2", "--report",
                                report.string(), "--channel", "xiaomi"},
                               cl),
            "");
  std::ostringstream out, err;
  run_autoplay(cl, out, err);
  std::ifstream f(report);
  auto r = nlohmann::json::parse(f);
  ASSERT_EQ(r["missions"].size(), 2u);
  EXPECT_EQ(r["missions"][0]["outcome"], "won") << out.str() << err.str();
  EXPECT_GE(r["missions"][0]["shots"].get<int>(), 1);
  EXPECT_EQ(r["missions"][0]["kills"], 1);
  EXPECT_EQ(r["missions"][1]["outcome"], "no scene");
}

nlohmann::json autoplay(std::vector<std::string> args) {
  auto report = std::filesystem::temp_directory_path() /
                ("veldt-autoplay-late-" + std::to_string(args.size()) + ".json");
  args.insert(args.end(), {"--headless", "--autoplay", "--report", report.string()});
  CommandLine cl;
  EXPECT_EQ(parse_command_line(args, cl), "");
  std::ostringstream out, err;
  run_autoplay(cl, out, err);
  std::ifstream f(report);
  return nlohmann::json::parse(f);
}

// The zebra chases are won by killing the lion and never the zebra, the survival missions by
// stopping every lion before the line; a bot that holds its fire loses every one of them.
TEST(Autoplay, WinsMissionsSevenToTwelveAndLosesThemHoldingFire) {
  auto played = autoplay({"--missions", "7-12"});
  auto held = autoplay({"--missions", "7-12", "--hold-fire"});
  ASSERT_EQ(played["missions"].size(), 6u);
  ASSERT_EQ(held["missions"].size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("mission " + std::to_string(7 + i));
    EXPECT_EQ(played["missions"][i]["outcome"], "won");
    EXPECT_EQ(held["missions"][i]["outcome"], "lost");
    EXPECT_EQ(held["missions"][i]["shots"], 0);
  }
  EXPECT_EQ(played["missions"][0]["kills"], 1);  // the lion alone
  EXPECT_EQ(played["missions"][1]["kills"], 1);
}

}  // namespace
}  // namespace veldt
