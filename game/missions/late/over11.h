#pragma once
// Mission 11's line of defence: its failure leaves game time running.

#include "game/missions/common/defence_line.h"

namespace veldt::game {

class over11 : public DefenceLine {
  VELDT_COMPONENT(over11)
 public:
  over11() : DefenceLine(false) {}
  static void describe(Describe<over11>& d) { describe_line(d); }
};

}  // namespace veldt::game
