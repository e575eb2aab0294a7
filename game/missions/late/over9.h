#pragma once
// Mission 9's line of defence: its failure leaves game time running.

#include "game/missions/common/defence_line.h"

namespace veldt::game {

class over9 : public DefenceLine {
  VELDT_COMPONENT(over9)
 public:
  over9() : DefenceLine(false) {}
  static void describe(Describe<over9>& d) { describe_line(d); }
};

}  // namespace veldt::game
