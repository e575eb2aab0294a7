#include "engine/core/reflect.h"
#include "game/settings/player_settings.h"
#include "game/settings/setting_switch.h"
#include "game/settings/sound_volume.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_settings_types(Registry& registry) {
  registry.add<PlayerSettings>();
  registry.add<SoundVolume>();
  registry.add<SettingSwitch>();
}

}  // namespace veldt::game
