#pragma once
// Mission 5's director and its walker "5l3": the mission is won when it and `movel2` are dead,
// and lost when any walker reaches its goal or the protected `movel1` dies.

#include "game/missions/common/walker.h"

#include "engine/core/run_state.h"

namespace veldt {
class UiText;
}

namespace veldt::game {

class movel3 : public Walker {
  VELDT_COMPONENT(movel3)
 public:
  SceneObject* fail = nullptr;
  SceneObject* success = nullptr;
  // Mission-5 kills, shared by the class, kept across loads.
  inline static RunValue<int> deadcount{"movel3::deadcount", 0};
  bool isfail = false;
  bool issuc = false;
  SceneObject* pausebtn = nullptr;
  SceneObject* pausep = nullptr;
  SceneObject* Player = nullptr;
  UiText* killed = nullptr;

  movel3() : Walker({.walk_pace = 3, .run_pace = 3, .faces_goal = false, .hits_to_kill = 2}) {}

  static void describe(Describe<movel3>& d);

  void start() override;
  void update() override;
  void dead() override;
  void restart();
  void next();
  void main();
  void pause();
  void resume();
};

}  // namespace veldt::game
