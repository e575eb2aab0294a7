#pragma once
// The fail panel's rewarded retry: for a video, reload the active mission with the countdown
// bonus pending.

#include "engine/core/component.h"

namespace veldt {
class UiButton;
}

namespace veldt::game {

class RestartPanel : public Component {
  VELDT_COMPONENT(RestartPanel)
 public:
  UiButton* btn = nullptr;  // the object's own button, filled in on wake

  static void describe(Describe<RestartPanel>& d);
  void awake() override;
  void start() override;

 private:
  void retry();
};

}  // namespace veldt::game
