#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace veldt
