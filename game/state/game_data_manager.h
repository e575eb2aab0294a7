#pragma once
// The one in-memory record that outlives scene loads. It has no constructor logic and nothing
// resets it: every field keeps its value for the life of the run (engine/core/run_state.h: one
// record per runtime).

#include <cstdint>

#include "engine/core/run_state.h"

namespace veldt::game {

class GameDataManager {
 public:
  static GameDataManager* Instance() {
    return &RunState::current().part<GameDataManager>([] { return new GameDataManager(); });
  }

  int32_t index = 0;
  int32_t namber = 0;
  int32_t value = 0;
  int32_t killIndex = 0;
  bool istrue = false;
  bool isUnlock = false;
  bool isZoom = false;
  bool isShow = false;
  float time = 0;

 private:
  GameDataManager() = default;
};

}  // namespace veldt::game
