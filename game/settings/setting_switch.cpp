/*
 * Binds a settings switch to a stored 0 or 1 through a table that pairs each key with its reader.
 * Toggle writes the opposite of the current value, reapplies the settings to the engine and
 * refreshes the two objects. The state is read back from the store and not held in the component.
 */
#include "game/settings/setting_switch.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "game/settings/player_settings.h"
#include "game/state/keys.h"

namespace veldt::game {

namespace {

struct Switch {
  const char* setting;
  bool (*read)(const World&);
};
// A setting without a row here is logged on awake, reads as false and ignores Toggle.
constexpr Switch kSwitches[] = {{keys::kInvertAim, inverted_aim},
                                {keys::kLeftHanded, left_handed},
                                {keys::kVibration, vibration_on}};

const Switch* find(const std::string& setting) {
  for (const Switch& s : kSwitches)
    if (setting == s.setting) return &s;
  return nullptr;
}

}  // namespace

void SettingSwitch::describe(Describe<SettingSwitch>& d) {
  d.field("setting", &SettingSwitch::setting)
      .field("on", &SettingSwitch::on)
      .field("off", &SettingSwitch::off)
      .method("Toggle", &SettingSwitch::Toggle);
}

void SettingSwitch::awake() {
  if (!find(setting))
    log_line("SettingSwitch on " + object().name + ": unknown setting \"" + setting +
             "\" (invert_aim, left_handed or vibration)");
  show();
}

bool SettingSwitch::value() const {
  const Switch* s = find(setting);
  return s && s->read(world());
}

void SettingSwitch::Toggle() {
  if (!find(setting)) return;
  // value() includes the key's default, so the first press on an absent vibration key stores 0.
  world().prefs().set_int(setting, value() ? 0 : 1);
  apply_player_settings(world());
  show();
}

void SettingSwitch::show() {
  const bool v = value();
  if (on && on->active_self() != v) on->set_active(v);
  if (off && off->active_self() == v) off->set_active(!v);
}

}  // namespace veldt::game
