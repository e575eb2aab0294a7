/*
 * Builds a game from its options, owns its parts and drives it frame by frame. The constructor
 * connects content, preferences, physics and the host to the World, and adds a recorder if a
 * replay folder is given. tick puts the recorder's two calls around frame, where the host is
 * updated before the world. Several runtimes can exist at once, so start, tick and the destructor
 * first make their own run state the current one.
 */
#include "app/runtime.h"

#include <cstdlib>
#include <stdexcept>

#include "app/replay_recorder.h"
#include "engine/host/simulated_host.h"
#include "engine/physics/bullet_physics.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "engine/res/resources.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_input.h"
#include "game/bridge/constant.h"
#include "game/frontend/briefing.h"
#include "game/game_types.h"
#include "game/host/reward_node.h"
#include "game/shooting/fps_input_controller.h"
#include "game/state/health.h"
#include "game/state/missions.h"

namespace veldt {

namespace fs = std::filesystem;

fs::path Runtime::shipped_content() {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("VELDT_CONTENT"); env && *env) return env;
  return VELDT_CONTENT_DIR;
}

Runtime::Runtime(const RuntimeOptions& options) : options_(options) {
  // Checked before anything is built; the problems are joined into one message, so a single run
  // shows them all.
  if (const auto& problems = game::registration_problems(); !problems.empty()) {
    std::string all;
    for (const auto& p : problems) all += (all.empty() ? "" : "; ") + p;
    throw std::runtime_error(all);
  }
  Resources& res = resources();
  // The resources are reached through a global, so roots left by an earlier runtime have to go
  // before this one adds its own.
  res.clear_roots();
  res.add_root(shipped_content());
  for (const auto& extra : options.extra_content) res.add_root(extra);

  if (options.in_memory_prefs) {
    prefs_ = PrefsStore::open_in_memory();
  } else {
    prefs_ = PrefsStore::open(options.data_dir.empty() ? PrefsStore::default_folder()
                                                       : options.data_dir);
  }
  scenes_ = std::make_unique<SceneLibrary>(res);
  // A fault in the mission data is only logged; the game still starts.
  if (const std::string& bad = game::missions().error(); !bad.empty()) log_line(bad);
  physics_ = std::make_unique<BulletPhysics>();
  world_ = std::make_unique<World>();
  world_->set_scene_source(scenes_.get());
  world_->set_prefs(prefs_.get());
  world_->set_physics(physics_.get());
  world_->set_pointer_phase(&UiInput::process);
  if (options.host == "sim") {
    SimulatedHostSettings hs;
    hs.channel = options.channel;
    hs.age = options.age;
    hs.rewards = options.rewards;
    hs.video_seconds = options.video_seconds;
    auto host = std::make_shared<SimulatedHost>(hs);
    host->attach(*world_);
    // A plain pointer to the object host_ owns. It stays null with any other host setting, and
    // later code tests it for that.
    simulated_host_ = host.get();
    host_ = host;
    world_->set_host(host_.get());
  }
  game::Constant::build_test_mode = options.test_mode;
  game::RewardNode::developer_reset_key = options.developer_reset_key;
  game::install_briefings(*world_);
  if (options.boot) game::install_startup_hooks(*world_);
  if (!options.replay_dir.empty()) {
    recorder_ = std::make_unique<ReplayRecorder>(*this, options.replay_dir);
    world_->input().set_listener(recorder_.get());
    if (simulated_host_)
      simulated_host_->set_answer_listener([this](bool paid) { recorder_->answered(paid); });
  }
}

Runtime::~Runtime() {
  // Scripts may reach the store, the host or their run state while their objects are destroyed.
  run_state_.make_current();
  if (recorder_) {
    // The recorder reads the outcome and the digest from the world, so it has to finish while the
    // world exists. The listeners come off next, so that nothing raised during the teardown
    // reaches it.
    recorder_->finish();
    world_->input().set_listener(nullptr);
    if (simulated_host_) simulated_host_->set_answer_listener({});
  }
  // The world goes first because it holds plain pointers to the store, the physics and the host.
  world_.reset();
}

// Ticks the world directly, without the recorder's calls, so a mission loaded this way does not
// begin an attempt.
void Runtime::start(const std::string& scene) {
  run_state_.make_current();
  world_->load_scene(scene, World::Opening::Skip);
  world_->tick(0);
}

std::optional<Replay> Runtime::attempt_so_far() {
  if (!recorder_) return std::nullopt;
  return recorder_->current();
}

void Runtime::tick(double real_dt) {
  // Another runtime, such as a watched replay, may have run since the last tick.
  run_state_.make_current();
  if (recorder_) recorder_->before_tick(real_dt);
  frame(real_dt);
  if (recorder_) recorder_->after_tick();
}

void Runtime::frame(double real_dt) {
  if (desktop_controls_ && (world_->input().has_mouse() || world_->input().has_gamepad()))
    for (auto* c : world_->find_components<game::FPSInputController>())
      if (!c->enabled()) c->set_enabled(true);
  if (simulated_host_) {
    simulated_host_->update(real_dt);
    // While a video is pending the world stands still, yet the recorder counts the frame, because
    // its calls lie outside this method.
    if (simulated_host_->video_pending()) return;
  }
  world_->tick(real_dt);
}

void Runtime::run_frames(int frames, double frame_dt) {
  // Goes through tick, so these frames are recorded like any others.
  for (int i = 0; i < frames; ++i) tick(frame_dt);
}

}  // namespace veldt
