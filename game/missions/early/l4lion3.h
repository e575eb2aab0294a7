#pragma once
// Mission 4's director and its patrolling lion "l33": it walks its eight waypoints in an
// endless loop and dies at a single hit; two kills (its own and the attacker's) win the mission.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/run_state.h"

namespace veldt {
class AnimatorRig;
class UiText;
}  // namespace veldt

namespace veldt::game {

class l4lion3 : public Component {
  VELDT_COMPONENT(l4lion3)
 public:
  static constexpr size_t kWaypoints = 8;

  bool t1 = false, t2 = false, t3 = false, t4 = false;  // waypoint reached flags
  bool t5 = false, t6 = false, t7 = false, t8 = false;
  bool isdead = false;
  std::vector<SceneObject*> target;  // exactly eight waypoints, refused by the loader otherwise
  AnimatorRig* l = nullptr;
  // Mission-4 kills, shared by the class, kept across loads.
  inline static RunValue<int> deadcount{"l4lion3::deadcount", 0};
  SceneObject* success = nullptr;
  SceneObject* player = nullptr;
  SceneObject* pause = nullptr;
  SceneObject* pausepanel = nullptr;
  UiText* killed = nullptr;
  bool is_suc = false;

  static void describe(Describe<l4lion3>& d);

  void start() override;
  void update() override;
  void dead();
  void Missionsuccess();
  void restart();
  void next();
  void mian();
  void pauseon();
  void resume();

 private:
  std::array<bool*, kWaypoints> flags() { return {&t1, &t2, &t3, &t4, &t5, &t6, &t7, &t8}; }
  void patrol();
};

}  // namespace veldt::game
