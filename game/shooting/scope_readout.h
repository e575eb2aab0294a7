#pragma once
// The scope's readout, in one small area of the lens (scope_figures.h), clear of the aim point,
// under the rifle's own aim offset: the range to what lies under the crosshair (a ray from the
// view, measured a few times a second) and the wind the bullet feels, from the same value that
// drifts it (the scene's environment, else the bullet template's own), as an arrow seen from the
// shooter, its strength and the drift it gives a bullet over the measured range. On the player
// object; drawn while the selected rifle's scope is up.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

class Gun;

class ScopeReadout : public Component {
  VELDT_COMPONENT(ScopeReadout)
 public:
  float Interval = 0.2f;  // real seconds between two range measurements
  float MaxRange = 1500;  // metres; beyond, or at the sky, the range reads "—"

  static void describe(Describe<ScopeReadout>& d);
  // The arrow of a wind seen from a view looking along `forward`: "↑" blows away from the
  // shooter, "→" to his right; empty for no horizontal wind.
  static const char* wind_arrow(Vec3 wind, Vec3 forward);

  void update() override;
  void on_overlay(Overlay& overlay) override;

  std::optional<float> range() const { return range_; }
  Vec3 wind() const;

 private:
  Gun* scoped_gun() const;
  void measure();
  std::optional<float> range_;
  float next_measure_ = 0;
};

}  // namespace veldt::game
