#pragma once
// Mission 8's lion: dies at its 4th hit, and every later hit before the success panel replays
// the hit and schedules its death (and with it the success) again.

#include "game/missions/late/chasing_lion.h"

#include "game/missions/late/chase_outcome.h"

namespace veldt::game {

class liontowardzebra : public ChasingLion {
  VELDT_COMPONENT(liontowardzebra)
 public:
  SceneObject* scucc = nullptr;
  SceneObject* Player = nullptr;
  // Mission 8 has been won; read by the zebra's failure, cleared only by this script's start.
  inline static RunValue<bool>& s = mission8_chase.won;

  static void describe(Describe<liontowardzebra>& d);

  void start() override;
  void gethit1();
  void success();
  void next();
  void home();
};

}  // namespace veldt::game
