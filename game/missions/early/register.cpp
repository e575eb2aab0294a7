#include "engine/core/reflect.h"
#include "game/missions/early/cutscenelion.h"
#include "game/missions/early/lioncontroller.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_missions_early_types(Registry& registry) {
  registry.add<Lioncontroller>();
  registry.add<cutscenelion>();
}

}  // namespace veldt::game
