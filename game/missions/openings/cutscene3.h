#pragma once
// The cows' chase: three lions run on one "run" parameter.

#include "game/missions/openings/three_lion_chase.h"

namespace veldt::game {

class cutscene3 : public ThreeLionChase {
  VELDT_COMPONENT(cutscene3)
 public:
  cutscene3() : ThreeLionChase({{{"roar", "run"}, {"attck", "run"}, {"bite", "run"}}}) {}

  static void describe(Describe<cutscene3>& d) { describe_chase(d, "cow1", "cow2", "cowsound"); }
};

}  // namespace veldt::game
