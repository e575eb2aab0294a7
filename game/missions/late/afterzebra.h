#pragma once
// Mission 7's lion: dies at exactly its 3rd hit, lunges at the zebra once it is close, and
// carries the mission's success and pause controls.

#include "game/missions/late/chasing_lion.h"

#include "game/missions/late/chase_outcome.h"

namespace veldt::game {

class afterzebra : public ChasingLion {
  VELDT_COMPONENT(afterzebra)
 public:
  SceneObject* Zebra = nullptr;
  SceneObject* pause = nullptr;
  SceneObject* pausep = nullptr;
  SceneObject* succ = nullptr;
  SceneObject* Player = nullptr;
  // Mission 7 has been won; read by the zebra's failure, cleared only by this script's start.
  inline static RunValue<bool>& s = mission7_chase.won;

  static void describe(Describe<afterzebra>& d);

  void start() override;
  void gethit1();
  void success();
  void pauseon();
  void resume();
  void restart();
  void mainp();
  void next();

 protected:
  void after_walk() override;
};

}  // namespace veldt::game
