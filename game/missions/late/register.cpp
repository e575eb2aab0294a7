#include "engine/core/reflect.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_missions_late_types(Registry& registry) {
  (void)registry;
}

}  // namespace veldt::game
