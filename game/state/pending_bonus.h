#pragma once
// A restart or advance paid for with a rewarded video leaves 30 extra seconds pending; the
// first countdown or director to start in the next scene takes them, once.

#include "game/state/game_data_manager.h"

namespace veldt::game {

inline void take_pending_bonus() {
  GameDataManager& record = *GameDataManager::Instance();
  if (!record.istrue) return;
  record.time += 30;
  record.istrue = false;
}

}  // namespace veldt::game
