/*
 * Adds the mission components to the registry handed in by the caller, one call for each type. A
 * new component needs both its include and its line in the function.
 */
#include "engine/core/reflect.h"
#include "game/missions/late/afterzebra.h"
#include "game/missions/late/enemy.h"
#include "game/missions/late/humancontroller.h"
#include "game/missions/late/inlion12.h"
#include "game/missions/late/inslion.h"
#include "game/missions/late/inslion10.h"
#include "game/missions/late/inslion11.h"
#include "game/missions/late/inslion9.h"
#include "game/missions/late/l12controll.h"
#include "game/missions/late/l12move.h"
#include "game/missions/late/liontowardzebra.h"
#include "game/missions/late/move_wolf.h"
#include "game/missions/late/movecoroc.h"
#include "game/missions/late/movewolf2.h"
#include "game/missions/late/movewolftowardsplayer.h"
#include "game/missions/late/movezebra.h"
#include "game/missions/late/over10.h"
#include "game/missions/late/over11.h"
#include "game/missions/late/over12.h"
#include "game/missions/late/over9.h"
#include "game/missions/late/pigmove.h"
#include "game/missions/late/z8move.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_missions_late_types(Registry& registry) {
  registry.add<movezebra>();
  registry.add<z8move>();
  registry.add<afterzebra>();
  registry.add<liontowardzebra>();
  registry.add<movewolftowardsplayer>();
  registry.add<movewolf2>();
  // A separate type from movewolf2 above, despite the near-identical name: this one walks to a
  // single point, the other patrols between two.
  registry.add<MoveWolf>();
  registry.add<l12controll>();
  registry.add<humancontroller>();
  registry.add<l12move>();
  registry.add<pigmove>();
  registry.add<movecoroc>();
  registry.add<Enemy>();
  // LionSpawner and SurvivalDirector have protected constructors and are not added themselves; a
  // scene gets the classes built on them.
  registry.add<inslion9>();
  registry.add<inslion10>();
  registry.add<inslion11>();
  registry.add<inlion12>();
  registry.add<inslion>();
  // The four lines of defence differ in the flag they pass to DefenceLine: over10 passes true and
  // freezes game time on failure, while the other three pass false.
  registry.add<over9>();
  registry.add<over10>();
  registry.add<over11>();
  registry.add<over12>();
}

}  // namespace veldt::game
