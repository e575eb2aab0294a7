#include "game/state/quality_switch.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/keys.h"

namespace veldt::game {

void QualitySwitch::describe(Describe<QualitySwitch>& d) {
  d.field("high", &QualitySwitch::high)
      .field("low", &QualitySwitch::low)
      .method("setQuality", &QualitySwitch::setQuality);
}

void QualitySwitch::update() {
  // Not chosen yet, or not a value of ours: High, as the renderer draws it.
  const bool is_high = !world().has_prefs() || world().prefs().get_int(keys::kQuality, 1) != 0;
  if (high) high->set_active(is_high);
  if (low) low->set_active(!is_high);
}

void QualitySwitch::setQuality(int quality) {
  if (quality == 0 || quality == 1)
    world().prefs().set_int(keys::kQuality, quality);
}

}  // namespace veldt::game
