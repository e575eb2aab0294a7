#pragma once
// The reward-panel system's root: it picks the portrait or landscape canvas and shows a named
// panel, or passes a state number to the host when rewards are off. One per run; it survives
// scene loads.

#include <string>

#include "engine/core/component.h"
#include "engine/core/run_state.h"
#include "game/host/reward_style.h"

namespace veldt::game {

class RewardCanvas;

class RewardController : public Component, public RewardStyle {
  VELDT_COMPONENT(RewardController)
 public:
  inline static RunValue<RewardController*> Instance{nullptr};  // one per run

  bool isPortrait = true;
  bool isShowAni = true;     // panels and close buttons pop in
  bool isDelayShows = true;  // a close button waits for its panel's delay
  bool isReward = false;     // from the host at start
  RewardCanvas* currentCanvas = nullptr;

  static void describe(Describe<RewardController>& d);
  ~RewardController() override;
  void awake() override;
  void start() override;
  void on_destroy() override;

  void ChangeThePanelState(int state, std::string rewardPanel);

 protected:
  bool animates() const override { return isShowAni; }
  bool delays_close_buttons() const override { return isDelayShows; }
};

}  // namespace veldt::game
