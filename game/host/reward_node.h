#pragma once
// The receiver of the host's callback for a watched rewarded video. The host addresses it by
// its object's name; the object survives scene loads.

#include "engine/core/component.h"

namespace veldt::game {

class RewardNode : public Component {
  VELDT_COMPONENT(RewardNode)
 public:
  // The Delete key erases every preference while a receiver is alive: a developer's reset,
  // off unless the app's --dev-reset-key option turns it on, so a stray key press cannot wipe
  // a player's progress.
  inline static bool developer_reset_key = false;

  static void describe(Describe<RewardNode>& d);
  void start() override;
  void update() override;

  // The host's entry: fires the bridge's pending reward callback.
  void RewardSuccess();
};

}  // namespace veldt::game
