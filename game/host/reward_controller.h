#pragma once
// The reward-panel system's root: it picks the portrait or landscape canvas and shows a named
// panel, or passes a state number to the host when rewards are off. One per run; it survives
// scene loads.

#include <string>

#include "engine/core/component.h"
#include "engine/core/run_state.h"

namespace veldt::game {

class RewardCanvas;

class RewardController : public Component {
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

  // The settings the panels follow; the defaults when no controller exists.
  static bool show_animation() { return !Instance || Instance->isShowAni; }
  static bool delay_close_buttons() { return !Instance || Instance->isDelayShows; }
};

}  // namespace veldt::game
