#include "engine/core/reflect.h"
#include "game/missions/late/afterzebra.h"
#include "game/missions/late/liontowardzebra.h"
#include "game/missions/late/movezebra.h"
#include "game/missions/late/z8move.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_missions_late_types(Registry& registry) {
  registry.add<movezebra>();
  registry.add<z8move>();
  registry.add<afterzebra>();
  registry.add<liontowardzebra>();
}

}  // namespace veldt::game
