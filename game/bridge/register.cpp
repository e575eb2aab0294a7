#include "engine/core/reflect.h"
#include "game/bridge/constant.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_bridge_types(Registry& registry) {
  registry.add<Constant>();
}

}  // namespace veldt::game
