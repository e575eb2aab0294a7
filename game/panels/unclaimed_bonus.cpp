#include "game/panels/unclaimed_bonus.h"

#include "engine/core/scene_object.h"
#include "game/state/game_data_manager.h"

namespace veldt::game {

void UnclaimedBonus::describe(Describe<UnclaimedBonus>& d) {
  d.field("countdown", &UnclaimedBonus::countdown);
}

// A countdown that is there takes the bonus itself, whichever starts first.
void UnclaimedBonus::start() {
  if (countdown && countdown->active_in_hierarchy()) return;
  GameDataManager::Instance()->istrue = false;
}

}  // namespace veldt::game
