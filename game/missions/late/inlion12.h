#pragma once
// Mission 12's director, the last of the chain: hold out 80 s; the success comes 81 s after
// the scene load, and its next goes back to the menu.

#include "game/missions/common/survival_director.h"

namespace veldt::game {

class inlion12 : public SurvivalDirector {
  VELDT_COMPONENT(inlion12)
 public:
  inlion12() : SurvivalDirector(80, "scuccess") {}
  static void describe(Describe<inlion12>& d);

  void scuccess();
  void next();
  void main();
  void restart();
};

}  // namespace veldt::game
