#pragma once
// The one in-memory record that outlives scene loads. It has no constructor logic and nothing
// resets it: every field keeps its value for the life of the process.

#include <cstdint>

namespace veldt::game {

class GameDataManager {
 public:
  static GameDataManager* Instance() {
    if (!instance) instance = new GameDataManager();  // lives until the process ends
    return instance;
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
  inline static GameDataManager* instance = nullptr;
};

}  // namespace veldt::game
