#pragma once
// The success panel's rewarded "next": for a video, open the next lock, grant the countdown
// bonus and load the following mission.

#include "engine/core/component.h"

namespace veldt {
class UiButton;
}

namespace veldt::game {

class SuccessPanel : public Component {
  VELDT_COMPONENT(SuccessPanel)
 public:
  UiButton* btn = nullptr;  // the object's own button, filled in on wake
  // The lock index of the mission after the one just won (the current mission's number - 1).
  int namber = 0;

  static void describe(Describe<SuccessPanel>& d);
  void awake() override;
  void start() override;

  // Asks for a rewarded video; its callback opens lock `value` and loads that mission.
  void Next(int value);
};

}  // namespace veldt::game
