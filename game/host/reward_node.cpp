/*
 * Relays the host's reward callback to the bridge's rewardEvent and keeps its object alive across
 * scene loads so the host can still reach it.
 */
#include "game/host/reward_node.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "game/bridge/constant.h"

namespace veldt::game {

void RewardNode::describe(Describe<RewardNode>& d) {
  d.method("RewardSuccess", &RewardNode::RewardSuccess);
}

void RewardNode::start() {
  object().keep_across_loads();
}

void RewardNode::update() {
  if (developer_reset_key && world().input().get_key_down("delete"))
    world().prefs().delete_all();
}

void RewardNode::RewardSuccess() {
  log_line("RewardSuccess");
  // Without a bridge the callback is logged and nothing else happens.
  if (Constant::instance) Constant::instance->rewardEvent.invoke();
}

}  // namespace veldt::game
