#pragma once
// Put on an animal when it is first struck: tells the mission's AttemptStats (and ShotReplay)
// the moment it looks dead (its rig asked to die or in its death), or its removal from the
// scene, whichever comes first. Some deaths come in a delayed call after the strike, and some
// rigs leave the death pose again.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class DeathWatch : public Component {
  VELDT_COMPONENT(DeathWatch)
 public:
  static void describe(Describe<DeathWatch>&) {}
  void update() override;
  void on_destroy() override;

 private:
  void report();
  bool reported_ = false;
};

}  // namespace veldt::game
