#pragma once
// What the player sees of a shot's end: on the bullet, reached by the bullet's DoHit after each
// strike, it puts blood where a creature was struck (with the hit's thud) and a puff of dust
// where the shot went into the ground or anything else (with the sound of stone, wood or
// earth). The bullet's own rules spawn effects
// only through hit zones; this cue stands beside them.

#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class ImpactCue : public Component {
  VELDT_COMPONENT(ImpactCue)
 public:
  SceneObject* Dust = nullptr;   // template: a miss
  SceneObject* Blood = nullptr;  // template: a creature struck
  float Lifetime = 3;            // game seconds before a spawned cue is removed
  std::string HitSound = "hit";  // played at a creature struck; empty for none

  static void describe(Describe<ImpactCue>& d);

  void DoHit();
};

}  // namespace veldt::game
