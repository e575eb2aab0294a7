#pragma once
// The sheep's chase: three lions, whose rigs name their poses "roar", "attck" and "bite".

#include "game/missions/openings/three_lion_chase.h"

namespace veldt::game {

class cutscene2 : public ThreeLionChase {
  VELDT_COMPONENT(cutscene2)
 public:
  cutscene2() : ThreeLionChase({{{"roar", "run"}, {"attck", "run2"}, {"bite", "run3"}}}) {}

  static void describe(Describe<cutscene2>& d) {
    describe_chase(d, "sheep1", "sheep2", "sheepsound");
  }
};

}  // namespace veldt::game
