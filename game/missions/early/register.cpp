/*
 * Adds thirteen component types to the registry the caller passes in, one add call for each
 * mission header included.
 */
#include "engine/core/reflect.h"
#include "game/missions/early/cutscenelion.h"
#include "game/missions/early/l3movelion2.h"
#include "game/missions/early/l3movelion3.h"
#include "game/missions/early/l4lion3.h"
#include "game/missions/early/l4lion4.h"
#include "game/missions/early/level2lion1controller.h"
#include "game/missions/early/lioncontroller.h"
#include "game/missions/early/movel1.h"
#include "game/missions/early/movel2.h"
#include "game/missions/early/movel3.h"
#include "game/missions/early/moveline2.h"
#include "game/missions/early/movelion3.h"
#include "game/missions/early/over6.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_missions_early_types(Registry& registry) {
  // Each add names its class as a template argument, which needs the class's header included
  // above; a new component needs both lines, since a type missing from this list is not registered
  // here.
  registry.add<Lioncontroller>();
  registry.add<cutscenelion>();
  registry.add<l3movelion3>();
  registry.add<l3movelion2>();
  registry.add<movelion3>();
  registry.add<movel1>();
  registry.add<movel2>();
  registry.add<movel3>();
  registry.add<level2lion1controller>();
  registry.add<moveline2>();
  registry.add<l4lion3>();
  registry.add<l4lion4>();
  registry.add<over6>();
}

}  // namespace veldt::game
