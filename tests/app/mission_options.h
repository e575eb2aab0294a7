#pragma once
// The runtime a test enters a mission scene with: prefs in memory, no host (the bridge's
// fallbacks), no start-up hook, so the scene given is the one that runs.

#include "app/runtime.h"

namespace veldt::testing {

inline RuntimeOptions mission_options() {
  RuntimeOptions o;
  o.in_memory_prefs = true;
  o.host = "none";
  o.boot = false;
  return o;
}

}  // namespace veldt::testing
