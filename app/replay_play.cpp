/*
 * Plays a recorded attempt back and judges whether it ends as recorded. Bytes pass through
 * load_replay (format, build, class-wide values) and playable_replay (content, scenes) before
 * anything is played. ReplayPlayer then builds a runtime from the recorded settings, restores the
 * start and feeds it the steps frame by frame, comparing the shared record at each check.
 * play_replay drives it to the end and compares outcome and digest; verify_replay adds the file,
 * the messages, the report and the exit code of the command line.
 */
#include "app/replay_play.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/replay_recorder.h"
#include "app/replay_state.h"
#include "app/runtime.h"
#include "engine/host/simulated_host.h"
#include "engine/scene/scene_library.h"

namespace veldt {

namespace {

std::string hex(uint64_t v) {
  std::ostringstream s;
  s << std::hex << v;
  return s.str();
}

}  // namespace

// Overrides in `base` what the recording fixes or what would reach the player's own data; the
// other options stay as given.
RuntimeOptions replay_options(const ReplayStart& start, RuntimeOptions base) {
  base.in_memory_prefs = true;  // the live store is never written by a replay
  base.data_dir.clear();
  base.replay_dir.clear();
  base.host = "sim";
  base.channel = start.channel;
  base.age = start.age;
  base.rewards = start.rewards;
  base.video_seconds = start.video_seconds;
  // Three states from one number: below 0 gives no value, 0 gives false and 1 gives true.
  base.test_mode = start.test_mode < 0 ? std::nullopt : std::optional<bool>(start.test_mode == 1);
  base.boot = false;
  return base;
}

std::optional<Replay> load_replay(const std::string& bytes, std::string& problem) {
  auto replay = decode_replay(bytes, problem);
  if (!replay) return std::nullopt;
  if (replay->start.build != kGameBuild) {
    problem = "recorded by game build \"" + replay->start.build + "\", this is \"" + kGameBuild +
              "\": it would not play back as it was";
    return std::nullopt;
  }
  // Matched by name, both ways: a value this game lacks would be lost, one the file lacks would
  // start from whatever the run left in it.
  for (const auto& [name, value] : replay->start.numbers) {
    if (!RunState::number(name)) {
      problem =
          "recorded with a class-wide script value \"" + name + "\" that this game does not have";
      return std::nullopt;
    }
  }
  // The loop above finds names this game lacks; this one finds names the file lacks.
  for (const RunState::Number& n : RunState::numbers()) {
    const auto& saved = replay->start.numbers;
    if (std::none_of(saved.begin(), saved.end(),
                     [&](const auto& s) { return s.first == n.name; })) {
      problem = "recorded without the class-wide script value \"" + n.name + "\" of this game";
      return std::nullopt;
    }
  }
  return replay;
}

std::optional<Replay> playable_replay(const std::string& bytes, const RuntimeOptions& base,
                                     std::string& problem) {
  auto replay = load_replay(bytes, problem);
  if (!replay) return std::nullopt;
  // This runtime serves only to digest the content and look up the scenes, and it goes when the
  // function returns; playing needs a new one.
  Runtime probe(replay_options(replay->start, base));
  if (content_digest(probe) != replay->start.content) {
    problem = "recorded with other game content; this build cannot play it back as it was";
    return std::nullopt;
  }
  if (!probe.scenes().has(replay->start.entered) || !probe.scenes().has(replay->start.scene)) {
    problem = "the scene \"" + replay->start.entered + "\" is not in the catalogue";
    return std::nullopt;
  }
  return replay;
}

ReplayPlayer::ReplayPlayer(const Replay& replay, const RuntimeOptions& base)
    : replay_(replay), rt_(std::make_unique<Runtime>(replay_options(replay.start, base))) {
  // The constructor has already applied the recorded host settings through replay_options; this
  // puts the recorded state on top, before any step is fed.
  restore_start(*rt_, replay.start);
}

ReplayPlayer::~ReplayPlayer() = default;

// Feeds the steps up to and including the next frame, then the checks right behind it. Returns
// false once no frame is left, though events after the last frame have then still been applied.
bool ReplayPlayer::step() {
  bool ran = false;
  for (; next_ < replay_.steps.size(); ++next_) {
    const ReplayStep& s = replay_.steps[next_];
    // Leaving here skips the loop's ++next_, so this step opens the next call. Of Feed, Frame,
    // Check, Feed, Frame the first call takes three and the second two.
    if (ran && s.kind != ReplayStep::Kind::Check) break;
    switch (s.kind) {
      case ReplayStep::Kind::Feed:
        rt_->world().input().apply(s.event);
        break;
      case ReplayStep::Kind::Answer:
        if (SimulatedHost* host = rt_->simulated_host()) s.paid ? host->pay() : host->close();
        break;
      case ReplayStep::Kind::Frame:
        rt_->tick(s.real_dt);
        last_dt_ = s.real_dt;
        ++frames_;
        ran = true;
        break;
      case ReplayStep::Kind::Check:
        // Only the first mismatch is kept, as the number of frames run so far; a negative value
        // means none was found.
        if (first_divergence_ < 0 && shared_record_hash() != s.record)
          first_divergence_ = frames_;
        break;
    }
  }
  return ran;
}

ReplayVerdict play_replay(const Replay& replay, const RuntimeOptions& base,
                          const std::function<void(Runtime&, int frame)>& each_frame) {
  ReplayPlayer player(replay, base);
  while (player.step())
    if (each_frame) each_frame(player.runtime(), player.frames());
  ReplayVerdict v;
  v.frames = player.frames();
  v.first_divergence = player.first_divergence();
  v.outcome = attempt_outcome(player.runtime());
  v.digest = final_digest(player.runtime());
  // All three must hold: the checks cover only the shared record and only at intervals, and the
  // digest covers the final state.
  v.matches =
      v.first_divergence < 0 && v.outcome == replay.outcome && v.digest == replay.digest;
  return v;
}

int verify_replay(const CommandLine& command, std::ostream& out, std::ostream& err,
                  const std::function<void(Runtime&, int frame, int frames)>& each_frame) {
  const std::string& file = command.replay_file;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err << "replay: cannot read " << file << "\n";
    return kReplayBadFile;
  }
  // Never more than a replay can hold, whatever the file's size.
  std::string bytes(kMaxReplayBytes + 1, '\0');
  // The buffer is one byte larger than the limit, so a longer file still arrives too long and
  // decode_replay refuses it. A shorter one ends the read early, and gcount gives its true size.
  in.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(size_t(in.gcount()));
  std::string problem;
  const RuntimeOptions& base = command.options;
  auto replay = playable_replay(bytes, base, problem);
  if (!replay) {
    err << "replay: " << file << ": " << problem << "\n";
    return kReplayBadFile;
  }
  const int frames = replay->frames();
  const ReplayVerdict v = play_replay(*replay, base, [&](Runtime& rt, int frame) {
    if (each_frame) each_frame(rt, frame, frames);
  });
  // The report is written for a match and for a divergence alike; failing to write it gives a
  // message but leaves the exit code as it is.
  if (!command.report.empty()) {
    nlohmann::ordered_json report = {{"scene", replay->start.scene},
                                     {"frames", v.frames},
                                     {"seconds", replay->seconds()},
                                     {"recorded_outcome", replay->outcome},
                                     {"outcome", v.outcome},
                                     {"recorded_digest", hex(replay->digest)},
                                     {"digest", hex(v.digest)},
                                     {"matches", v.matches}};
    if (v.first_divergence >= 0) report["first_divergence"] = v.first_divergence;
    std::ofstream f(command.report);
    f << report.dump(2) << "\n";
    if (!f) err << "replay: cannot write " << command.report << "\n";
  }
  if (v.matches) {
    out << "replay: " << replay->start.scene << ": " << v.outcome << " after " << v.frames
        << " frames, as recorded\n";
    return kReplayMatches;
  }
  err << "replay: " << replay->start.scene << ": diverged: recorded " << replay->outcome
      << " (digest " << hex(replay->digest) << "), played " << v.outcome << " (digest "
      << hex(v.digest) << ")\n";
  if (command.explain) {
    // The frame named is that of the check, so the difference arose at some point after the check
    // before it.
    if (v.first_divergence >= 0)
      err << "replay: the shared record first differs at the check after frame "
          << v.first_divergence << " (checked every " << ReplayRecorder::kCheckFrames
          << " frames)\n";
    else
      err << "replay: the shared record matched at every check; the animals or the stored "
             "progress differ at the end\n";
  }
  return kReplayDiverged;
}

}  // namespace veldt
