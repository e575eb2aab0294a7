#pragma once
// The command line of `veldt`, parsed once for every command.

#include <filesystem>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "app/shot.h"
#include "app/sim.h"

namespace veldt {

struct CommandLine {
  std::string command = "play";  // play, sim, check, shot, autoplay, replay, help
  bool headless = false;
  RuntimeOptions options;
  std::string first_scene;      // --scene: play starts here instead of the boot scene
  std::filesystem::path stage;  // --stage SCENARIO.json: play starts where its steps leave it
  bool finger_mouse = false;    // --finger-mouse: the left button is a finger (to try touch)
  bool channel_given = false;   // --channel: else play takes the channel of the language
  std::string system_language;  // --system-language: the browser's, passed by the page
  SimArgs sim;
  ShotArgs shot;
  // Autoplay.
  // --missions A-B; B is checked against the mission records (0: the last of them).
  int first_mission = 1, last_mission = 0;
  std::string report;       // --report FILE.json
  std::string screenshots;  // --screenshots DIR
  bool hold_fire = false;   // --hold-fire: the bot never fires, to lose what can be lost
  // Replay: the file, and --explain (name the first frame where the shared record differs).
  std::string replay_file;
  bool explain = false;
};

// Returns "" and fills `out`, or the problem with the arguments.
std::string parse_command_line(const std::vector<std::string>& args, CommandLine& out);
const char* usage_text();

}  // namespace veldt
