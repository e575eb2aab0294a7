#include "engine/core/reflect.h"
#include "game/missions/common/l6movelion.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_missions_common_types(Registry& registry) {
  registry.add<l6movelion>();
}

}  // namespace veldt::game
