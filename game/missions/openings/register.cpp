/*
 * Fills the registry it is given with the component types of the mission openings. The calls do
 * not depend on one another's results; each hands over one concrete type, which is why each class
 * needs its full header here. ThreeLionChase is absent because it is only a base: its constructor
 * is protected, so only a derived class can be created. A new opening script needs both an include
 * and an add.
 */
#include "engine/core/reflect.h"
#include "game/missions/openings/cutscene1.h"
#include "game/missions/openings/cutscene10.h"
#include "game/missions/openings/cutscene11.h"
#include "game/missions/openings/cutscene12.h"
#include "game/missions/openings/cutscene2.h"
#include "game/missions/openings/cutscene3.h"
#include "game/missions/openings/cutscene4.h"
#include "game/missions/openings/cutscene5.h"
#include "game/missions/openings/cutscene6.h"
#include "game/missions/openings/lionlevel2cutscene.h"
#include "game/missions/openings/load_level3.h"
#include "game/missions/openings/movelion.h"
#include "game/missions/openings/moveplayer.h"
#include "game/missions/openings/movezebr.h"
#include "game/missions/openings/opening_end.h"
#include "game/missions/openings/path_point.h"
#include "game/missions/openings/spheremove.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_missions_openings_types(Registry& registry) {
  registry.add<OpeningEnd>();
  registry.add<cutscene1>();
  registry.add<cutscene2>();
  registry.add<cutscene3>();
  registry.add<cutscene4>();
  registry.add<cutscene5>();
  registry.add<cutscene6>();
  registry.add<movelion>();
  registry.add<moveplayer>();
  registry.add<spheremove>();
  // Listed although it has no fields and no update, so that scene objects carrying the marker can
  // be loaded too.
  registry.add<PathPoint>();
  registry.add<lionlevel2cutscene>();
  registry.add<LoadLevel3>();
  registry.add<movezebr>();
  registry.add<cutscene10>();
  registry.add<cutscene11>();
  registry.add<cutscene12>();
}

}  // namespace veldt::game
