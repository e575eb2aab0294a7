#pragma once
// The game wired together: a world with its scene catalogue, preference store, physics, host
// and audio, every component type registered and the start-up hook installed. The windowed
// app, the headless commands, the sim and the tests all start the game through this.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/replay_format.h"
#include "engine/core/run_state.h"
#include "engine/core/world.h"

namespace veldt {

class PrefsStore;
class SceneLibrary;
class HostActivity;
class SimulatedHost;
class ReplayRecorder;

struct RuntimeOptions {
  // Content folders after the shipped one; later folders override earlier ones.
  std::vector<std::filesystem::path> extra_content;
  // Where the preference store lives; empty: the store is kept in memory (tests).
  std::filesystem::path data_dir;
  bool in_memory_prefs = false;
  // "none": not on the phone host (the bridge's fallbacks); "sim": the simulated host.
  std::string host = "sim";
  std::string channel = "none";
  int age = 12;
  bool rewards = true;
  // Real seconds a rewarded video of the simulated host plays before it pays (0: only an
  // explicit pay or close ends it, as in the sim).
  float video_seconds = 0;
  // The bridge's test mode; unset: the boot scene's isTest counts.
  std::optional<bool> test_mode;
  // The Delete key erases every preference (a development reset); off for players.
  bool developer_reset_key = false;
  // Whether the start-up hook runs after the first scene (false: scenarios inside a mission).
  bool boot = true;
  // Where every mission attempt is recorded (docs/replay.md); empty: nothing is recorded.
  std::filesystem::path replay_dir;
};

class Runtime {
 public:
  explicit Runtime(const RuntimeOptions& options);
  ~Runtime();

  World& world() { return *world_; }
  SceneLibrary& scenes() { return *scenes_; }
  PrefsStore& prefs() { return *prefs_; }
  HostActivity* host() { return host_.get(); }
  // The simulated host, when the options ask for one.
  SimulatedHost* simulated_host() { return simulated_host_; }
  const RuntimeOptions& options() const { return options_; }

  // Requests `scene` and runs one frame so it is in.
  void start(const std::string& scene);
  // One frame of the app: the desktop controls switched on (see below); the simulated host's
  // frame, then the game's, unless the host is playing a rewarded video. The video covers the
  // app, and the game is suspended under it as on a phone: no game frame runs until the video
  // is paid or closed, and the game resumes where it was.
  void tick(double real_dt);
  // The window and the page: once the player has a mouse or a gamepad, the desktop controller
  // (keys, mouse look, the wheel's zoom) works beside the touch one, switched on every frame.
  void set_desktop_controls(bool on) { desktop_controls_ = on; }
  bool desktop_controls() const { return desktop_controls_; }
  // The mission attempt under way as recorded so far (none when nothing is recorded).
  std::optional<Replay> attempt_so_far();
  // Frames of `frame_dt` real seconds.
  void run_frames(int frames, double frame_dt = 1.0 / 60);

  // The folder of the shipped content (set at build time, overridable with VELDT_CONTENT).
  static std::filesystem::path shipped_content();

 private:
  void frame(double real_dt);

  // First, so it goes last: the world's scripts reach the run state while they are destroyed.
  RunState run_state_;
  RuntimeOptions options_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<SceneLibrary> scenes_;
  std::shared_ptr<HostActivity> host_;
  SimulatedHost* simulated_host_ = nullptr;
  std::unique_ptr<PhysicsBackend> physics_;
  std::unique_ptr<World> world_;
  std::unique_ptr<ReplayRecorder> recorder_;
  bool desktop_controls_ = false;
};

}  // namespace veldt
