/*
 * Adds the host-related component types, such as reward offers, channel buttons and advert hooks,
 * to the registry passed in by register_all_types.
 */
#include "engine/core/reflect.h"
#include "game/host/admobdemo.h"
#include "game/host/button_mgr.h"
#include "game/host/game_reward.h"
#include "game/host/reward_canvas.h"
#include "game/host/reward_controller.h"
#include "game/host/reward_node.h"
#include "game/host/reward_panel.h"
#include "game/host/showads.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_host_types(Registry& registry) {
  // A type of this folder without a line here does not enter the registry through this function.
  registry.add<RewardNode>();
  registry.add<ButtonMgr>();
  registry.add<RewardController>();
  registry.add<RewardCanvas>();
  registry.add<RewardPanel>();
  registry.add<GameReward>();
  registry.add<showads>();
  registry.add<admobdemo>();
}

}  // namespace veldt::game
