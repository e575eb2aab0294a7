#include "game/shooting/aim_sensitivity.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_text.h"
#include "game/settings/player_settings.h"
#include "game/state/keys.h"

namespace veldt::game {

namespace {
constexpr int kCalibrated = 100;
// Ten times the calibrated turn: any sum of a setting and a step stays far inside an int.
constexpr int kMostPercent = 1000;
}  // namespace

void AimSensitivity::describe(Describe<AimSensitivity>& d) {
  d.field("valueText", &AimSensitivity::valueText)
      .field("step", &AimSensitivity::step)
      .range(1, kMostPercent)
      .field("minimum", &AimSensitivity::minimum)
      .range(1, kMostPercent)
      .field("maximum", &AimSensitivity::maximum)
      .range(1, kMostPercent)
      .field("scoped", &AimSensitivity::scoped)
      .method("Slower", &AimSensitivity::Slower)
      .method("Faster", &AimSensitivity::Faster);
}

const char* AimSensitivity::key() const {
  return scoped ? keys::kScopeSensitivity : keys::kAimSensitivity;
}

int AimSensitivity::percent() const {
  return stored_percent(world(), key(), minimum, maximum);
}

void AimSensitivity::awake() {
  apply(percent());
}

void AimSensitivity::change(int by) {
  // Not std::clamp: a scene may give bounds the wrong way round.
  const int next = std::min(std::max(percent() + by, minimum), maximum);
  world().prefs().set_int(key(), next);
  apply(next);
}

void AimSensitivity::apply(int value) {
  if (scoped) {
    world().input().set_scoped_sensitivity(float(value) / kCalibrated);
  } else {
    world().input().set_aim_sensitivity(float(value) / kCalibrated);
  }
  if (valueText) valueText->text = std::to_string(value) + "%";
}

}  // namespace veldt::game
