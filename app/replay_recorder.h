#pragma once
// Records every mission attempt of a runtime, from the frame that loads the mission's scene to
// the frame that leaves it, and keeps the files in a folder: the last kKeptAttempts attempts
// and the shortest win of each mission. Events are taken where they enter the input and the
// host, frame times where they enter Runtime::tick; the game never sees the recorder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/replay_format.h"
#include "engine/core/input.h"

namespace veldt {

class Runtime;

class ReplayRecorder : public InputListener {
 public:
  static constexpr int kKeptAttempts = 10;
  static constexpr int kCheckFrames = 60;  // frames between checks of the shared record

  ReplayRecorder(Runtime& runtime, std::filesystem::path folder);
  ~ReplayRecorder() override;

  void fed(const InputEvent& event) override;
  void answered(bool paid);
  void before_tick(double real_dt);
  void after_tick();
  // The attempt under way so far, ending as the game stands now (none outside a mission).
  std::optional<Replay> current();
  // Ends the attempt under way and stores it (the game quits).
  void finish();

 private:
  void store(const Replay& replay);

  Runtime& rt_;
  std::filesystem::path folder_;
  std::optional<uint64_t> content_;
  std::optional<Replay> attempt_;
  std::vector<ReplayStep> between_frames_;  // fed since the last frame
  int frames_ = 0;
  bool in_tick_ = false;
};

// Writes `bytes` so that a kill at any instant leaves the old file or the new one: a temporary
// file, flushed to disk, renamed over the old. False (and `error`) when it cannot.
bool write_file_atomically(const std::filesystem::path& file, const std::string& bytes,
                           std::string& error);

}  // namespace veldt
