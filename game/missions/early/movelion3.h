#pragma once
// Mission 3's director and its lion "l3": three hits kill it, and once hit it retreats to
// `back` and dashes to `movedown`; reaching its goal or `movedown` loses the mission. Three
// kills (all three lions' death steps count here) win it through the attack-counter rule.

#include "game/missions/common/walker.h"

#include "engine/core/run_state.h"

namespace veldt {
class UiText;
}

namespace veldt::game {

class movelion3 : public Walker {
  VELDT_COMPONENT(movelion3)
 public:
  SceneObject* blood = nullptr;
  SceneObject* back = nullptr;
  bool hit1 = false;
  bool down = false;
  SceneObject* movedown = nullptr;
  bool fail = false;
  SceneObject* failpanel = nullptr;
  // Mission-3 kills, shared by the class, kept across loads.
  inline static RunValue<int> deadcount{"movelion3::deadcount", 0};
  SceneObject* success = nullptr;
  SceneObject* pausepanel = nullptr;
  SceneObject* pausebtn = nullptr;
  SceneObject* player = nullptr;
  bool is_suc = false;
  UiText* killed = nullptr;

  movelion3() : Walker({.walk_pace = 2, .run_pace = 3, .faces_goal = true, .hits_to_kill = 3}) {}

  static void describe(Describe<movelion3>& d);

  // A mission-3 death: blood, one more kill, one animal fewer left.
  static void count_kill(SceneObject* blood);

  void start() override;
  void update() override;
  void gethit1() override;
  void dead() override;
  void failp();
  void missionsuccess();
  void restart();
  void restarts();
  void next();
  void SuccessShow();
  void main();
  void pause();
  void resume();
};

}  // namespace veldt::game
