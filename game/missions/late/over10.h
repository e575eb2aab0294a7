#pragma once
// Mission 10's line of defence: its failure freezes game time.

#include "game/missions/common/defence_line.h"

namespace veldt::game {

class over10 : public DefenceLine {
  VELDT_COMPONENT(over10)
 public:
  over10() : DefenceLine(true) {}
  static void describe(Describe<over10>& d) { describe_line(d); }
};

}  // namespace veldt::game
