#pragma once
// The goats' chase; the one of the four that starts game time at normal speed.

#include "game/missions/openings/three_lion_chase.h"

namespace veldt::game {

class cutscene4 : public ThreeLionChase {
  VELDT_COMPONENT(cutscene4)
 public:
  cutscene4() : ThreeLionChase({{{"roar", "run"}, {"attack", "run"}, {"bite", "run"}}}, true) {}

  static void describe(Describe<cutscene4>& d) { describe_chase(d, "goat1", "goat2", "goatsound"); }
};

}  // namespace veldt::game
