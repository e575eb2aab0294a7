#pragma once
// Mission 10's director: hold out 60 s; the success comes 61 s after the scene load.

#include "game/missions/common/survival_director.h"

namespace veldt::game {

class inslion10 : public SurvivalDirector {
  VELDT_COMPONENT(inslion10)
 public:
  inslion10() : SurvivalDirector(60, "success") {}
  static void describe(Describe<inslion10>& d);

  void success();
  void next();
  void main();
  void restart();
};

}  // namespace veldt::game
