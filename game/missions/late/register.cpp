#include "engine/core/reflect.h"
#include "game/missions/late/afterzebra.h"
#include "game/missions/late/enemy.h"
#include "game/missions/late/humancontroller.h"
#include "game/missions/late/l12controll.h"
#include "game/missions/late/l12move.h"
#include "game/missions/late/liontowardzebra.h"
#include "game/missions/late/move_wolf.h"
#include "game/missions/late/movecoroc.h"
#include "game/missions/late/movewolf2.h"
#include "game/missions/late/movewolftowardsplayer.h"
#include "game/missions/late/movezebra.h"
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
  registry.add<MoveWolf>();
  registry.add<l12controll>();
  registry.add<humancontroller>();
  registry.add<l12move>();
  registry.add<pigmove>();
  registry.add<movecoroc>();
  registry.add<Enemy>();
}

}  // namespace veldt::game
