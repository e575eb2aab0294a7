#pragma once
// `veldt replay FILE`: plays a recorded attempt headless against an in-memory copy of its
// preference values and checks that it ends as recorded.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/options.h"
#include "app/replay_format.h"

namespace veldt {

// Exit codes of the command.
constexpr int kReplayMatches = 0, kReplayBadFile = 2, kReplayDiverged = 3;

struct ReplayVerdict {
  std::string outcome;
  uint64_t digest = 0;
  int frames = 0;
  // The first frame after which the shared record's check failed (-1: none did).
  int first_divergence = -1;
  bool matches = false;
};

// The file's replay, or "" filled with the reason it cannot be played by this build.
std::optional<Replay> load_replay(const std::string& bytes, std::string& problem);
// Plays `replay` in a fresh game; `each_frame` (if any) sees the game after every frame.
ReplayVerdict play_replay(const Replay& replay, const RuntimeOptions& base,
                          const std::function<void(Runtime&, int frame)>& each_frame = {});
// The options of the game a replay plays in: `base` with an in-memory store, the simulated host
// as recorded, and nothing recorded.
RuntimeOptions replay_options(const ReplayStart& start, RuntimeOptions base);

// `veldt replay` (app/replay_command.cpp).
int run_replay(const CommandLine& command, std::ostream& out, std::ostream& err);

}  // namespace veldt
