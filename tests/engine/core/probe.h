/*
 * Gives tests one shared list of strings to which the probe's lifecycle overrides and callable
 * methods append "label:what", such as "p:awake". The list lives as long as the process, so a test
 * clears it before relying on its contents. Tests call register_probe before they add a probe.
 */
#pragma once
// A component that records every entry it receives, so tests can see the engine's order.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt::testing {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Probe : public Component {
  VELDT_COMPONENT(Probe)
 public:
  std::string label = "p";
  int ticks = 0;
  SceneObject* other = nullptr;
  Probe* peer = nullptr;
  Event poked;

  static void describe(Describe<Probe>& d) {
    d.schedules({"Tick", "Again"});
    d.field("label", &Probe::label)
        .field("ticks", &Probe::ticks)
        .field("other", &Probe::other)
        .field("peer", &Probe::peer)
        .field("poked", &Probe::poked)
        .method("Tick", &Probe::Tick)
        .method("Again", &Probe::Again)
        .method("Say", &Probe::Say);
  }
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixed_update() override { note("fixed"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }

  void Tick() {
    ++ticks;
    note("Tick");
  }
  // Reschedules itself after 0 s: once per frame.
  void Again() {
    ++ticks;
    note("Again");
    invoke("Again", 0);
  }
  void Say(std::string s) { note("Say " + s); }

  // The label is read at each call, so entries made before a test renames the probe keep the
  // default "p".
  void note(const std::string& what) { journal().push_back(label + ":" + what); }
};

// The registry is global, so the lookup keeps repeated calls from different tests from adding the
// type twice.
inline void register_probe() {
  if (!Registry::global().find("Probe")) Registry::global().add<Probe>();
}

}  // namespace veldt::testing
