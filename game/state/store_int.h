#pragma once
// A script's write to the preference store: skipped when the world has none (a world built by
// hand, a tool), as a missing optional reference skips its step.

#include <string>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"

namespace veldt::game {

inline void store_int(World& world, const std::string& key, int value) {
  if (world.has_prefs()) world.prefs().set_int(key, value);
}

}  // namespace veldt::game
