/*
 * Builds a replay from the calls made around each frame and writes it to disk. Input and answers
 * that arrive between frames wait in between_frames_ until before_tick moves them into the
 * attempt, ahead of the step for the frame itself. after_tick must follow each before_tick: it
 * clears the flag that keeps events raised inside a frame out of the recording. An attempt ends in
 * finish, which adds the outcome and digest while the old scene still stands and hands the replay
 * to store.
 */
#include "app/replay_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/replay_state.h"
#include "app/runtime.h"
#include "engine/res/log.h"
#include "engine/scene/scene_library.h"
#include "game/state/missions.h"

namespace veldt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".veldtreplay";

// write may take fewer bytes than it was given, so the loop goes on from the first byte not yet
// taken.
bool write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += size_t(n);
  }
  return true;
}

// The attempts in the folder, oldest first (their names count up).
std::vector<fs::path> attempts_in(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  // With the error code passed in, a folder that cannot be opened gives an empty list instead of
  // an exception.
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().filename().string().starts_with("attempt-") && e.path().extension() == kExtension)
      out.push_back(e.path());
  // The numbers are padded with zeros to eight digits, so the order of the names is the order of
  // the numbers: attempt-00000009 comes before attempt-00000010.
  std::sort(out.begin(), out.end());
  return out;
}

// The reason for a failed decode is dropped: to store, a best file it cannot read is the same as
// none.
std::optional<Replay> read_replay(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::string error;
  return decode_replay(bytes, error);
}

}  // namespace

bool write_file_atomically(const fs::path& file, const std::string& bytes, std::string& error) {
  // The temporary file lies beside its target, because a rename replaces a file in one step only
  // within one filesystem.
  const fs::path temp = file.string() + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + temp.string();
    return false;
  }
  // The data has to reach the disk before the rename, or a power cut could leave the final name on
  // an incomplete file.
  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  // close stands first in the condition so that the descriptor is closed even after a failed
  // write.
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
    std::remove(temp.c_str());
    error = "cannot write " + file.string();
    return false;
  }
  // The rename itself is durable once the folder is.
  if (int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

ReplayRecorder::ReplayRecorder(Runtime& runtime, fs::path folder)
    : rt_(runtime), folder_(std::move(folder)) {}

ReplayRecorder::~ReplayRecorder() = default;

void ReplayRecorder::fed(const InputEvent& event) {
  // What scripts set during a frame, the replay's scripts set again.
  if (in_tick_) return;
  ReplayStep s;
  s.kind = ReplayStep::Kind::Feed;
  s.event = event;
  between_frames_.push_back(std::move(s));
}

// Follows the same rule as fed: only an answer given between frames becomes a step.
void ReplayRecorder::answered(bool paid) {
  if (in_tick_) return;
  ReplayStep s;
  s.kind = ReplayStep::Kind::Answer;
  s.paid = paid;
  between_frames_.push_back(s);
}

// Has to run before the world ticks: the pending load still shows here, and capture_start needs
// the state from before that load.
void ReplayRecorder::before_tick(double real_dt) {
  World& world = rt_.world();
  if (world.load_pending()) {
    const std::string& next = world.pending_scene();
    // On the way into the mission (through its briefing or its opening) it is one attempt.
    bool onward = attempt_ && next == attempt_->start.scene && world.active_scene() != next;
    // With an attempt at mission M, a load of M from its briefing continues it. A load of M while
    // M is active is a restart: the old attempt ends and a new one begins.
    if (!onward) {
      finish();
      if (game::missions().by_scene(next)) {
        if (!content_) content_ = content_digest(rt_);
        attempt_.emplace();
        attempt_->start = capture_start(rt_, next);
        attempt_->start.content = *content_;
        frames_ = 0;
        // The safe area the attempt starts in, as the first thing fed (none: nothing fed).
        const Input::Insets in = world.input().safe_insets();
        if (in.left != 0 || in.right != 0 || in.top != 0 || in.bottom != 0) {
          ReplayStep s;
          s.kind = ReplayStep::Kind::Feed;
          s.event = {InputEvent::Kind::SafeInsets, int(in.bottom), {}, {in.left, in.right, in.top}, {}};
          attempt_->steps.push_back(s);
        }
      }
    }
  }
  if (attempt_) {
    auto& steps = attempt_->steps;
    // Events go in before the frame step, the order in which the game met them.
    steps.insert(steps.end(), std::make_move_iterator(between_frames_.begin()),
                 std::make_move_iterator(between_frames_.end()));
    ReplayStep frame;
    frame.real_dt = real_dt;
    steps.push_back(frame);
  }
  // Cleared without an attempt too, so input from a menu does not end up in the next mission's
  // recording.
  between_frames_.clear();
  in_tick_ = true;
}

void ReplayRecorder::after_tick() {
  in_tick_ = false;
  if (!attempt_) return;
  // The scene entered first is known only once the first frame has run.
  if (++frames_ == 1) note_entry(rt_, attempt_->start);
  if (frames_ % kCheckFrames == 0) {
    ReplayStep check;
    check.kind = ReplayStep::Kind::Check;
    check.record = shared_record_hash();
    attempt_->steps.push_back(check);
  }
  // An attempt longer than a replay may be is dropped, not kept growing.
  if (frames_ >= kMaxReplayFrames) attempt_.reset();
}

// Works on a copy, so the recording goes on afterwards.
std::optional<Replay> ReplayRecorder::current() {
  if (!attempt_) return std::nullopt;
  Replay replay = *attempt_;
  replay.outcome = attempt_outcome(rt_);
  replay.digest = final_digest(rt_);
  return replay;
}

void ReplayRecorder::finish() {
  if (!attempt_) return;
  Replay replay = std::move(*attempt_);
  attempt_.reset();
  replay.outcome = attempt_outcome(rt_);
  replay.digest = final_digest(rt_);
  store(replay);
}

void ReplayRecorder::store(const Replay& replay) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const std::string bytes = encode_replay(replay);
  std::vector<fs::path> old = attempts_in(folder_);
  unsigned long next = 1;
  // Counts on from the newest name: "attempt-00000041" gives 41, so the next file is 42. Numbers
  // freed by removing old files are not used again.
  if (!old.empty()) {
    std::string stem = old.back().stem().string();
    next = std::strtoul(stem.c_str() + std::string("attempt-").size(), nullptr, 10) + 1;
  }
  char name[64];
  std::snprintf(name, sizeof name, "attempt-%08lu%s", next, kExtension);
  std::string error;
  if (!write_file_atomically(folder_ / name, bytes, error)) {
    log_line("replay: " + error);
    return;
  }
  old.push_back(folder_ / name);
  // The sum on the left avoids an unsigned subtraction that would wrap with fewer than ten files.
  // With eleven, only index 0 passes (0 + 10 < 11) and the oldest goes.
  for (size_t i = 0; i + kKeptAttempts < old.size(); ++i) fs::remove(old[i], ec);
  if (replay.outcome != "won") return;
  const fs::path best = folder_ / ("best-" + replay.start.scene + kExtension);
  // An equally short win keeps the file already there.
  if (auto kept = read_replay(best); kept && kept->outcome == "won" &&
                                     kept->seconds() <= replay.seconds())
    return;
  if (!write_file_atomically(best, bytes, error)) log_line("replay: " + error);
}

}  // namespace veldt
