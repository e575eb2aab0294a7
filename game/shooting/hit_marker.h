#pragma once
// The reticle's answer to a shot: four white corners close around the aim point for a moment
// when a shot strikes an animal, and four red ones, wider and held longer, when it kills.
// Drawn beside the blood and dust of the impact, from the mission's AttemptStats.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class HitMarker : public Component {
  VELDT_COMPONENT(HitMarker)
 public:
  float HitSeconds = 0.3f;   // real seconds a hit shows
  float KillSeconds = 0.6f;  // real seconds a kill shows

  static void describe(Describe<HitMarker>& d);
  void on_overlay(Overlay& overlay) override;
};

}  // namespace veldt::game
