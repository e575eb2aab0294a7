#pragma once
// Mission 2's lion 2 and the mission's director: lion 2 waits about five seconds, runs along
// its path, and on reaching "c2" lunges at the player five times. Both lions' deaths count
// here; the success comes 2 s after the second.

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/run_state.h"

namespace veldt {
class AnimatorRig;
class UiText;
}  // namespace veldt

namespace veldt::game {

class moveline2 : public Component {
  VELDT_COMPONENT(moveline2)
 public:
  AnimatorRig* lion2anim = nullptr;
  SceneObject* finaltarget = nullptr;
  bool stop = false;  // the attack is over, or lion 2 is dead
  bool kill = false;  // lion 2 is dead
  int count = 0;      // lunges made
  int dead = 0;       // attack steps that lunged
  bool isdead = false;
  SceneObject* failp = nullptr;
  // Mission-2 kills, shared by the class, kept across loads.
  inline static RunValue<int> deadcount{"moveline2::deadcount", 0};
  SceneObject* success = nullptr;
  SceneObject* player = nullptr;
  bool is_suc = false;
  UiText* killed = nullptr;

  static void describe(Describe<moveline2>& d);

  void start() override;
  void update() override;
  void on_trigger_enter(Collider& other) override;
  void lion2pathoff();
  void moveline();
  void moveline22();
  void attackplayer();
  void fail();
  void Deadlion();
  void missionsuccess();
  void next();
  void nextReward();
  void SuccessBtn();

 private:
  void pose(bool run, bool idle, bool attack, bool death);
  void request_mission_failed();
};

}  // namespace veldt::game
