#pragma once
// On the bullet: tells the mission's AttemptStats (and its ShotReplay, which films the shot)
// that a shot was fired, and, reached by the bullet's DoHit after each strike, which animal
// it struck, where and from how far.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class AttemptStats;

class ShotTally : public Component {
  VELDT_COMPONENT(ShotTally)
 public:
  static void describe(Describe<ShotTally>& d);

  void awake() override;
  void on_destroy() override;
  void DoHit();

 private:
  AttemptStats* stats_ = nullptr;
  bool struck_animal_ = false;
};

}  // namespace veldt::game
