#pragma once
// The game as the app boots it, from the shipped "boot" scene (the bridge object "Bridge", the
// reward receiver "RewardNode", the reward panels), on a host chosen per test. Frames are
// 1/60 s of real time.

#include <memory>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/host/simulated_host.h"
#include "engine/res/log.h"
#include "game/bridge/constant.h"

namespace veldt::testing {

struct BridgeOptions {
  std::string host = "sim";  // "none": not on the phone host
  std::string channel = "none";
  int age = 12;
  bool rewards = true;
  bool test_mode = false;
  std::vector<std::filesystem::path> extra_content;
};

class BridgeFixture {
 public:
  void boot(const BridgeOptions& o = {}) {
    RuntimeOptions options;
    options.in_memory_prefs = true;
    options.boot = false;  // the start-up hook has tests of its own
    options.host = o.host;
    options.channel = o.channel;
    options.age = o.age;
    options.rewards = o.rewards;
    options.test_mode = o.test_mode;
    options.extra_content = o.extra_content;
    // One world at a time, as in the game: the old one (and its bridge) goes first.
    runtime.reset();
    runtime = std::make_unique<Runtime>(options);
    runtime->start("boot");
    bridge = game::Constant::instance;
    if (bridge) bridge->isTest = o.test_mode;
    host_calls_at_boot_ = host() ? host()->calls().size() : 0;
  }

  // A bridge of its own with the constructor's cache (the boot scene's has asked already).
  game::Constant* fresh_bridge(bool test_mode) {
    auto* b = world().create_object("FreshBridge")->add_component<game::Constant>();
    b->isTest = test_mode;
    return b;
  }

  World& world() { return runtime->world(); }
  SimulatedHost* host() { return runtime->simulated_host(); }
  // What the host was asked since boot.
  std::vector<std::string> host_calls() {
    return host()->calls().since(host_calls_at_boot_);
  }
  void frames(int n) { runtime->run_frames(n); }
  void seconds(double s) { runtime->run_frames(int(s * 60 + 0.5)); }
  // Log lines from here on.
  void mark() { mark_ = platform_log().size(); }
  std::vector<std::string> logged() const { return platform_log().since(mark_); }
  bool logged(const std::string& line) const {
    for (const auto& l : logged())
      if (l == line) return true;
    return false;
  }

  std::unique_ptr<Runtime> runtime;
  game::Constant* bridge = nullptr;

 private:
  size_t mark_ = 0;
  size_t host_calls_at_boot_ = 0;
};

}  // namespace veldt::testing
