#pragma once
// `veldt replay FILE`: plays a recorded attempt headless against an in-memory copy of its
// preference values and checks that it ends as recorded.

#include <functional>
#include <iosfwd>
#include <memory>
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

// A replay played one recorded frame at a time in a game of its own.
class ReplayPlayer {
 public:
  ReplayPlayer(const Replay& replay, const RuntimeOptions& base);
  ~ReplayPlayer();
  // Feeds what came before the next recorded frame and runs it; false once the attempt is over.
  bool step();
  bool done() const { return next_ >= replay_.steps.size(); }
  int frames() const { return frames_; }
  double last_dt() const { return last_dt_; }
  int first_divergence() const { return first_divergence_; }
  Runtime& runtime() { return *rt_; }

 private:
  const Replay& replay_;
  std::unique_ptr<Runtime> rt_;
  size_t next_ = 0;
  int frames_ = 0;
  double last_dt_ = 0;
  int first_divergence_ = -1;
};

// The file's replay, or "" filled with the reason it cannot be played by this build.
std::optional<Replay> load_replay(const std::string& bytes, std::string& problem);
// As load_replay, and refused too when this build's content or catalogue is not the one it was
// recorded with.
std::optional<Replay> playable_replay(const std::string& bytes, const RuntimeOptions& base,
                                     std::string& problem);
// Plays `replay` in a fresh game; `each_frame` (if any) sees the game after every frame.
ReplayVerdict play_replay(const Replay& replay, const RuntimeOptions& base,
                          const std::function<void(Runtime&, int frame)>& each_frame = {});
// The options of the game a replay plays in: `base` with an in-memory store, the simulated host
// as recorded, and nothing recorded.
RuntimeOptions replay_options(const ReplayStart& start, RuntimeOptions base);

// `veldt replay` without screenshots: reads, checks and plays the file, writes the report and
// says how it ended; `each_frame` sees the game after every frame. Returns the exit code.
int verify_replay(const CommandLine& command, std::ostream& out, std::ostream& err,
                  const std::function<void(Runtime&, int frame, int frames)>& each_frame = {});
// `veldt replay` (app/replay_command.cpp): verify_replay drawing the screenshots asked for.
int run_replay(const CommandLine& command, std::ostream& out, std::ostream& err);

}  // namespace veldt
