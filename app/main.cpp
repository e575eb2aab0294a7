// veldt: the game's one executable. Commands: play (the default), autoplay, shot, sim, check,
// replay, help.

#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/check.h"
#include "app/options.h"
#include "app/play.h"
#include "app/replay_play.h"
#include "app/system_language.h"
#include "engine/prefs/prefs_store.h"

int main(int argc, char** argv) {
  using namespace veldt;
  CommandLine cl;
  std::string problem = parse_command_line({argv + 1, argv + argc}, cl);
  if (!problem.empty()) {
    std::cerr << "veldt: " << problem << "\n" << usage_text();
    return 2;
  }
  if (cl.command == "help") {
    std::cout << usage_text();
    return 0;
  }
  try {
    if (cl.command == "sim") return run_sim(cl.sim, std::cout, std::cerr);
    if (cl.command == "replay") return run_replay(cl, std::cout, std::cerr);
    // Checks and screenshots never touch a player's progress unless a folder is given.
    if (cl.options.data_dir.empty()) cl.shot.options.in_memory_prefs = true;
    if (cl.command == "check") {
      cl.options.in_memory_prefs = true;
      return run_check(cl.options, std::cout, std::cerr);
    }
    if (cl.command == "shot") return run_shot(cl.shot, std::cerr);
    if (cl.command == "autoplay") return run_autoplay(cl, std::cout, std::cerr);
    if (cl.headless) {
      std::cerr << "veldt: --headless plays only with --autoplay\n" << usage_text();
      return 2;
    }
    cl.options.video_seconds = 5;
    if (cl.options.replay_dir.empty())
      cl.options.replay_dir = PrefsStore::default_folder() / "replays";
    // A player is greeted in the language of the system; a scenario or test never is.
    if (!cl.channel_given)
      cl.options.channel =
          channel_for_language(cl.system_language.empty() ? system_language() : cl.system_language);
    return run_play(cl, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "veldt: " << e.what() << "\n";
    return 1;
  }
}
