#pragma once
// Mission 7's zebra: the countdown and the failure. The mission also fails a second after the
// zebra reaches the end of its path.

#include "game/missions/late/fleeing_zebra.h"

#include "game/missions/late/chase_outcome.h"

namespace veldt::game {

class movezebra : public FleeingZebra {
  VELDT_COMPONENT(movezebra)
 public:
  // Mission 7 has failed; read by the lion's success, cleared only by this script's start.
  inline static RunValue<bool>& d = mission7_chase.failed;

  static void describe(Describe<movezebra>& d);

  void start() override;
  void fail();
  void restart();

 protected:
  bool fails_at_path_end() const override { return true; }
};

}  // namespace veldt::game
