#pragma once
// A bare gate: a lion every 3 s from 3 s after the scene starts, with no countdown.

#include "game/missions/common/lion_spawner.h"

namespace veldt::game {

class inslion : public LionSpawner {
  VELDT_COMPONENT(inslion)
 public:
  inslion() : LionSpawner(3) {}

  static void describe(Describe<inslion>& d) {
    d.field<SceneObject*>("lion", &inslion::lion).method<void>("ins", &inslion::ins);
  }

  void start() override { begin_spawning(3); }
};

}  // namespace veldt::game
