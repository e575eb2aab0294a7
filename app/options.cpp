/*
 * Turns the argument list into a CommandLine in one pass from left to right, then checks the
 * combinations that depend on the whole line. Some options are written to the settings of more
 * than one command, because the command may not use the shared ones. A problem is returned as text
 * at the first fault found, which leaves `out` partly filled, so the caller must not go on with
 * it. The copy for shot comes last, when the shared options are final.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/host/simulated_host.h"

namespace veldt {

namespace {

// Succeeds only if the whole string is one decimal integer that fits: "12px", "+5", " 7" and the
// empty string all fail. `out` may already hold the leading number after a failure, as with the 12
// of "12px".
bool to_int(const std::string& s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "A,B": two numbers, either sign.
bool to_pair(const std::string& s, float& a, float& b) {
  // stof throws when there is no number or it is out of range; the catch turns both into a plain
  // false.
  try {
    const size_t comma = s.find(',');
    if (comma == std::string::npos) return false;
    size_t used_a = 0, used_b = 0;
    a = std::stof(s.substr(0, comma), &used_a);
    b = std::stof(s.substr(comma + 1), &used_b);
    // Both halves must be used up to the last character. For "30,-5" the comma is at 2, so used_a
    // must be 2 and used_b 5 - 2 - 1 = 2. The finite test is needed because stof also accepts
    // "inf" and "nan".
    return used_a == comma && used_b == s.size() - comma - 1 && std::isfinite(a) &&
           std::isfinite(b);
  } catch (...) {
    return false;
  }
}

bool to_double(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    // A NaN fails these comparisons as well, and the upper bound shuts out infinity.
    return used == s.size() && out >= 0 && out < 1e6;
  } catch (...) {
    return false;
  }
}

}  // namespace

const char* usage_text() {
  return "usage:\n"
         "  veldt --help                              this text\n"
         "  veldt [--scene NAME] [--finger-mouse] [options]  play in a window (--finger-mouse:\n"
         "                                            the left button is a finger, as on a phone)\n"
         "  veldt --stage SCENARIO.json [options]     play on from where a scenario's steps leave the game\n"
         "  veldt --headless --autoplay [--missions A-B] [--report FILE.json] [--screenshots DIR]\n"
         "                   [--hold-fire]      (from the boot scene: no --scene)\n"
         "  veldt shot --scene NAME [--seconds S] [--width W --height H] --out FILE.png\n"
         "             [--look BEARING,TILT] (turn first, degrees) [--shadow-map] (as on a GPU)\n"
         "  veldt sim SCENARIO.json [--data-dir DIR] [--content DIR]\n"
         "  veldt check [--content DIR]\n"
         "  veldt replay FILE [--screenshots DIR] [--report FILE.json] [--explain]\n"
         "                   plays a recorded attempt headless: 0 as recorded, 3 diverged, 2 bad file\n"
         "options: --data-dir DIR, --content DIR, --channel NAME, --age N, --rewards on|off,\n"
         "         --system-language TAG (play: without --channel, a language other than\n"
         "         Chinese plays on the channel overseas, in English; default: the locale's)\n"
         "         --test-mode on|off, --dev-reset-key (the Delete key erases all progress)\n"
         "         --replays DIR (where attempts are recorded; default: DATA-DIR/replays)\n"
         "in the window: the left button taps and drags like a finger, the right button held\n"
         "  turns the view, the wheel zooms the scope, Shift holds the breath, R reloads,\n"
         "  Esc pauses and resumes, F11 toggles fullscreen\n";
}

// Expects the arguments without the program name, and an `out` still at its defaults: the later
// checks take an empty scene, scenario or file to mean that none was given.
std::string parse_command_line(const std::vector<std::string>& args, CommandLine& out) {
  size_t i = 0;
  // Asking for help wins over everything else on the line, as people expect of a command.
  for (const std::string& a : args) {
    // The bare word counts only as the first argument, which is told by its address, so "--scene
    // help" still names a scene. The dashed forms win even where another option's value would
    // stand.
    if (a == "--help" || a == "-h" || (a == "help" && &a == &args.front())) {
      out.command = "help";
      return "";
    }
  }
  // Without a command word the command stays "play" and i stays 0, so the first argument is read
  // as an option.
  if (!args.empty() &&
      (args[0] == "sim" || args[0] == "check" || args[0] == "shot" || args[0] == "play" ||
       args[0] == "replay")) {
    out.command = args[0];
    i = 1;
  }
  out.options.host = "sim";
  bool autoplay = false;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop does not read it again as an option. The value is taken
    // as it stands, even with leading dashes: "--out --width" names a file "--width".
    auto next = [&](std::string& v) {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    // Leaves the flag untouched unless the value is exactly "on" or "off".
    auto on_off = [&](bool& flag) {
      std::string v;
      if (!next(v) || (v != "on" && v != "off")) return false;
      flag = v == "on";
      return true;
    };
    std::string v;
    if (a == "--data-dir") {
      if (!next(v) || v.empty()) return "--data-dir needs a folder";
      // Sim keeps its own data folder and content list, so these two options fill both places.
      out.options.data_dir = out.sim.data_dir = v;
    } else if (a == "--content") {
      if (!next(v)) return "--content needs a folder";
      // The overload with an error code does not throw: a path that can't be examined is reported
      // like a missing folder.
      if (std::error_code ec; !std::filesystem::is_directory(v, ec))
        return "--content: no folder \"" + v + "\"";
      // Repeated options add up, in the order given.
      out.options.extra_content.push_back(v);
      out.sim.content.push_back(v);
    } else if (a == "--channel") {
      if (!next(v) || v.empty() || v.size() > 64) return "--channel needs a channel name";
      out.options.channel = v;
      out.channel_given = true;
    } else if (a == "--system-language") {
      if (!next(v) || v.size() > 64) return "--system-language needs a language tag";
      out.system_language = v;
    } else if (a == "--age") {
      if (!next(v) || !to_int(v, out.options.age) || out.options.age < 0 ||
          out.options.age > SimulatedHostSettings::kMaxAge)
        return "--age needs a whole number of years from 0 to " +
               std::to_string(SimulatedHostSettings::kMaxAge);
    } else if (a == "--rewards") {
      if (!on_off(out.options.rewards)) return "--rewards takes on or off";
    } else if (a == "--test-mode") {
      bool on = false;
      if (!on_off(on)) return "--test-mode takes on or off";
      out.options.test_mode = on;
    } else if (a == "--dev-reset-key") {
      out.options.developer_reset_key = true;
    } else if (a == "--stage") {
      if (!next(v)) return "--stage needs a scenario file";
      out.stage = v;
    } else if (a == "--scene") {
      if (!next(v)) return "--scene needs a scene name";
      out.first_scene = out.shot.scene = v;
    } else if (a == "--seconds") {
      if (!next(v) || !to_double(v, out.shot.seconds)) return "--seconds needs a number of seconds";
    } else if (a == "--width") {
      if (!next(v) || !to_int(v, out.shot.width)) return "--width needs a number of pixels";
    } else if (a == "--height") {
      if (!next(v) || !to_int(v, out.shot.height)) return "--height needs a number of pixels";
    } else if (a == "--look") {
      // Only the tilt is bounded; the bearing may be any finite number.
      if (!next(v) || !to_pair(v, out.shot.bearing, out.shot.tilt) || std::abs(out.shot.tilt) > 89)
        return "--look needs BEARING,TILT in degrees (tilt -89 to 89)";
      out.shot.look = true;
    } else if (a == "--shadow-map") {
      out.shot.shadow_map = true;
    } else if (a == "--out") {
      if (!next(v)) return "--out needs a file name";
      out.shot.out = v;
    } else if (a == "--finger-mouse") {
      out.finger_mouse = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--autoplay") {
      autoplay = true;
    } else if (a == "--missions") {
      if (!next(v)) return "--missions needs A-B";
      // "3-5" gives 3 and 5. Without a dash, substr takes the whole text and "4" stands for 4 to
      // 4. "-2" leaves the first half empty and "1-2-3" leaves "2-3" as the second, so to_int
      // refuses both.
      size_t dash = v.find('-');
      std::string a1 = v.substr(0, dash), b1 = dash == std::string::npos ? a1 : v.substr(dash + 1);
      // Since B must be at least A and A at least 1, a last_mission of 0 can only mean that the
      // option was absent.
      if (!to_int(a1, out.first_mission) || !to_int(b1, out.last_mission) ||
          out.first_mission < 1 || out.first_mission > out.last_mission)
        return "--missions needs A-B with 1 <= A <= B";
    } else if (a == "--replays") {
      if (!next(v) || v.empty()) return "--replays needs a folder";
      out.options.replay_dir = v;
    } else if (a == "--explain") {
      out.explain = true;
    } else if (a == "--hold-fire") {
      out.hold_fire = true;
    } else if (a == "--report") {
      if (!next(v)) return "--report needs a file name";
      out.report = v;
    } else if (a == "--screenshots") {
      if (!next(v)) return "--screenshots needs a folder";
      out.screenshots = v;
    } else if (out.command == "sim" && out.sim.scenario.empty() && !a.starts_with("--")) {
      out.sim.scenario = a;
    } else if (out.command == "replay" && out.replay_file.empty() && !a.starts_with("--")) {
      out.replay_file = a;
    } else {
      return "unknown argument " + a;
    }
  }
  // Settled after the loop, so --autoplay may stand anywhere on the line. Renaming the command
  // here also makes the next check refuse --stage together with --autoplay.
  if (autoplay) {
    if (out.command != "play") return "--autoplay is a mode of play";
    if (!out.first_scene.empty())
      return "--scene does not go with --autoplay: the bot plays from the boot scene";
    out.command = "autoplay";
  }
  if (!out.stage.empty() && (out.command != "play" || !out.first_scene.empty()))
    return "--stage is a start of play, without --scene: its steps load the scenes";
  if (out.command == "sim" && out.sim.scenario.empty()) return "sim needs a scenario file";
  if (out.command == "replay" && out.replay_file.empty()) return "replay needs a replay file";
  // Waits for the whole line, so an explicit --replays wins whichever option comes first. With
  // only "--data-dir save" the attempts go to save/replays.
  if (out.options.replay_dir.empty() && !out.options.data_dir.empty())
    out.options.replay_dir = out.options.data_dir / "replays";
  if (out.command == "shot" && (out.shot.scene.empty() || out.shot.out.empty()))
    return "shot needs --scene NAME and --out FILE.png";
  // A copy: later changes to out.options do not reach shot, which is why main sets in-memory
  // preferences on this one separately.
  out.shot.options = out.options;
  out.shot.options.boot = false;
  // Cleared after the copy, so neither --replays nor the folder derived from the data folder
  // reaches a screenshot run.
  out.shot.options.replay_dir.clear();
  return "";
}

}  // namespace veldt
