#pragma once
// As AP_HitSlowPreset, with a deeper and longer slow motion on an unannounced strike.

#include "game/shooting/ap_hit_slow_preset.h"

namespace veldt::game {

class AP_SlowHitPreset : public AP_HitSlowPreset {
  VELDT_COMPONENT(AP_SlowHitPreset)
 public:
  AP_SlowHitPreset() {
    hit_scale_ = 0.01f;
    hit_seconds_ = 3;
  }
  static void describe(Describe<AP_SlowHitPreset>& d) { describe_fast_hit(d); }
};

}  // namespace veldt::game
