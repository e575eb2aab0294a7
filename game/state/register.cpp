#include "engine/core/reflect.h"
#include "game/state/change_scene_manager.h"
#include "game/state/health.h"
#include "game/state/load_scene.h"
#include "game/state/music_manager.h"
#include "game/state/quality_switch.h"
#include "game/state/vz_environment.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_state_types(Registry& registry) {
  registry.add<Health>();
  registry.add<LoadScene>();
  registry.add<MusicManager>();
  registry.add<QualitySwitch>();
  registry.add<ChangeSceneManager>();
  registry.add<Vz_Environment>();
}

}  // namespace veldt::game
