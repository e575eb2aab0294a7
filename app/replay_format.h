#pragma once
// A recorded attempt in memory and in its file (docs/replay.md): the start the attempt found,
// what was fed to the game frame by frame, and how it ended.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/input.h"
#include "engine/prefs/prefs_store.h"

namespace veldt {

// Raised when the game's behaviour or the file's layout changes in a way the content digest
// does not see. 3: screen points count from the top left and the class-wide values are kept by
// name (files of formats 1 and 2 are refused).
constexpr uint32_t kReplayFormat = 3;
constexpr const char* kGameBuild = "veldt-1";

struct ReplayStart {
  std::string build = kGameBuild;
  uint64_t content = 0;  // digest of the content folders
  std::string scene;    // the mission
  std::string entered;  // the scene the first frame entered: the mission, its opening, a briefing
  bool briefed = false;  // the run has shown the menu, so its missions are briefed and taught
  // The simulated host's settings.
  std::string channel = "none";
  int age = 12;
  bool rewards = true;
  float video_seconds = 0;
  int test_mode = -1;  // -1: unset, else 0 or 1
  std::vector<std::pair<std::string, PrefsStore::Value>> prefs;
  // The shared record.
  int32_t index = 0, namber = 0, value = 0, kill_index = 0;
  bool istrue = false, is_unlock = false, is_zoom = false, is_show = false;
  float record_time = 0;
  uint64_t draws = 0;  // of the shooting scripts' generator
  // The scripts' class-wide counters and flags (RunState::numbers) by name, in name order.
  std::vector<std::pair<std::string, int64_t>> numbers;
  // The clocks and the physics accumulator.
  int64_t game_ns = 0, real_ns = 0, accumulator_ns = 0;
  uint64_t frame = 0;
  float time_scale = 1, fixed_delta = 0.02f, max_delta = 1.0f / 3;
  // The input's settings.
  int width = 1280, height = 720;
  float aim_sensitivity = 1;
  bool has_mouse = false;
  bool desktop_controls = false;  // Runtime::set_desktop_controls: a window's or a page's game
  bool pointer_locked = false;
  bool has_gamepad = false;
  int insets[4] = {0, 0, 0, 0};  // the safe area's left, right, top, bottom
};

// One step of an attempt, in order: events fed between frames, frames, checks of the shared
// record after a frame.
struct ReplayStep {
  enum class Kind { Feed, Answer, Frame, Check };
  Kind kind = Kind::Frame;
  InputEvent event;       // Feed
  bool paid = false;      // Answer: the host's video paid (else closed)
  double real_dt = 0;     // Frame
  uint32_t record = 0;    // Check: shared_record_hash()
};

struct Replay {
  ReplayStart start;
  std::vector<ReplayStep> steps;
  std::string outcome;  // "won", "lost" or "left"
  uint64_t digest = 0;
  int frames() const;
  double seconds() const;
};

// Bounds a reader holds a file to (a longer attempt is refused, not read without end).
constexpr size_t kMaxReplayBytes = 4 << 20;
constexpr int kMaxReplayFrames = 60 * 60 * 30;

std::string encode_replay(const Replay& replay);
// Writes the checksum of everything before the last four bytes into them (the fuzz target
// reaches past the checksum with it).
void seal_replay(std::string& bytes);
// The replay, or the problem with the bytes in `error`.
std::optional<Replay> decode_replay(const std::string& bytes, std::string& error);

}  // namespace veldt
