#pragma once
// Mission 12's line of defence: its failure leaves game time running.

#include "game/missions/common/defence_line.h"

namespace veldt::game {

class over12 : public DefenceLine {
  VELDT_COMPONENT(over12)
 public:
  over12() : DefenceLine(false) {}
  static void describe(Describe<over12>& d) { describe_line(d); }
};

}  // namespace veldt::game
