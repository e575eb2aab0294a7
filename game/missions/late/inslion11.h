#pragma once
// Mission 11's director: hold out 80 s; the success comes 81 s after the scene load.

#include "game/missions/common/survival_director.h"

namespace veldt::game {

class inslion11 : public SurvivalDirector {
  VELDT_COMPONENT(inslion11)
 public:
  inslion11() : SurvivalDirector(80, "scuccess") {}
  static void describe(Describe<inslion11>& d);

  void scuccess();
  void next();
  void main();
  void restart();
};

}  // namespace veldt::game
