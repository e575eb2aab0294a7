#include "engine/core/reflect.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_frontend_types(Registry& registry) { (void)registry; }

}  // namespace veldt::game
