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
}  // namespace

void AimSensitivity::describe(Describe<AimSensitivity>& d) {
  d.field("valueText", &AimSensitivity::valueText)
      .field("step", &AimSensitivity::step)
      .field("minimum", &AimSensitivity::minimum)
      .field("maximum", &AimSensitivity::maximum)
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
  const int next = std::clamp(percent() + by, minimum, maximum);
  if (world().has_prefs()) world().prefs().set_int(key(), next);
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
