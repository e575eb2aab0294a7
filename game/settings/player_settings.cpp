/*
 * Turns stored preferences into usable values and passes the volumes and the aim inversion to the
 * engine. The named switches go through stored_switch and the volumes through stored_percent, so a
 * world without preferences still gets defaults. Nothing is cached here: buzz reads its switch on
 * each call.
 */
#include "game/settings/player_settings.h"

#include <string>

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/keys.h"

namespace veldt::game {

namespace {
constexpr int kCalibrated = 100;
}  // namespace

int stored_percent(const World& world, std::string_view key, int minimum, int maximum) {
  if (!world.has_prefs()) return kCalibrated;
  const int stored = world.prefs().get_int(std::string(key), kCalibrated);
  // An out-of-range value is replaced, not clamped: with bounds 0 to 100, a stored -5 gives 100,
  // not 0.
  return stored >= minimum && stored <= maximum ? stored : kCalibrated;
}

bool stored_switch(const World& world, std::string_view key, bool absent) {
  if (!world.has_prefs()) return absent;
  const int stored = world.prefs().get_int(std::string(key), absent ? 1 : 0);
  // A stored 2 counts as absent, so vibration stays on and inverted aim off.
  return stored == 0 || stored == 1 ? stored == 1 : absent;
}

bool inverted_aim(const World& world) {
  return stored_switch(world, keys::kInvertAim, false);
}

bool left_handed(const World& world) {
  return stored_switch(world, keys::kLeftHanded, false);
}

bool vibration_on(const World& world) {
  return stored_switch(world, keys::kVibration, true);
}

void apply_player_settings(World& world) {
  world.audio().set_mix({stored_percent(world, kEffectsVolume) / float(kCalibrated),
                         stored_percent(world, kMusicVolume) / float(kCalibrated)});
  world.input().set_invert_aim(inverted_aim(world));
}

void buzz(World& world, int milliseconds) {
  if (vibration_on(world)) world.vibrate(milliseconds);
}

}  // namespace veldt::game
