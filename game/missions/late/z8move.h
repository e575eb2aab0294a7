#pragma once
// Mission 8's zebra: the countdown, the failure and the pause controls. At the end of its path
// it just stands there; the countdown or a shot decides the mission.

#include "game/missions/late/fleeing_zebra.h"

#include "game/missions/late/chase_outcome.h"

namespace veldt::game {

class z8move : public FleeingZebra {
  VELDT_COMPONENT(z8move)
 public:
  // Mission 8 has failed; read by the lion's success, cleared only by this script's start.
  inline static RunValue<bool>& f = mission8_chase.failed;
  SceneObject* pauseb = nullptr;
  SceneObject* pausep = nullptr;
  SceneObject* Player = nullptr;

  static void describe(Describe<z8move>& d);

  void start() override;
  void fail();
  void pause();
  void resume();
  void restart();
  void mainon();

 protected:
  bool fails_at_path_end() const override { return false; }
};

}  // namespace veldt::game
