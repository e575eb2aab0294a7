#pragma once
// The attack-counter rule applied at a mission's decision points: early in a run of the app the
// counter only grows (up to 3) and the action waits; from then on the action comes at once.

#include "game/state/game_data_manager.h"

namespace veldt::game {

// True when the site must act now; otherwise counts one more visit.
inline bool attack_counter_acts() {
  GameDataManager& data = *GameDataManager::Instance();
  if (data.killIndex >= 3) return true;
  ++data.killIndex;
  return false;
}

}  // namespace veldt::game
