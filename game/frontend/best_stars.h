#pragma once
// A label of the stars a player has won: on a mission-select cell, that mission's best (three
// marks, filled for the stars won; empty until the mission is won); with `mission` 0, the
// total over every mission, for the title page. Read from the store whenever the label shows.

#include "engine/core/component.h"

namespace veldt::game {

class BestStars : public Component {
  VELDT_COMPONENT(BestStars)
 public:
  int mission = 0;  // 1 to 12; 0 for the total

  static void describe(Describe<BestStars>& d);
  void on_enable() override;
  void start() override;

 private:
  void show();
};

}  // namespace veldt::game
