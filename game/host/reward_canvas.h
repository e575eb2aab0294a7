#pragma once
// One orientation of the reward panels: the shared backdrop "RewardPanel" and the panels,
// found by their object names, each popping in on the real-time clock.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace veldt {
class SceneObject;
}

namespace veldt::game {

class RewardPanel;

class RewardCanvas : public Component {
  VELDT_COMPONENT(RewardCanvas)
 public:
  std::vector<SceneObject*> rewardPanels;
  SceneObject* rewardPanel = nullptr;  // the backdrop, the child "RewardPanel"

  static void describe(Describe<RewardCanvas>& d);
  void start() override;

  void ShowThisRewardPanel(std::string rewardPanel);
  void OnCloseBtnClick(RewardPanel* panel);
  void OnGetRewardBtnClick(RewardPanel* panel);
  void OnDoubleRewardBtnClick(RewardPanel* panel);

 private:
  Sequence pop_in(SceneObject* panel);
  void close_and_play(RewardPanel* panel, const char* first_line);
};

}  // namespace veldt::game
