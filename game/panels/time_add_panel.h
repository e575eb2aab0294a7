#pragma once
// The mission countdown: ticks the shared record's `time` down in game time, shows the whole
// seconds left, fails the mission at 0 (every frame while it stays there) and sells 30 more
// seconds for a rewarded video.

#include "engine/core/component.h"

namespace veldt {
class UiButton;
class UiText;
}  // namespace veldt

namespace veldt::game {

class TimeAddPanel : public Component {
  VELDT_COMPONENT(TimeAddPanel)
 public:
  SceneObject* gameOverPanel = nullptr;  // shown at 0 when no lion is configured
  UiButton* btn = nullptr;               // the add-time button, filled in on wake
  UiText* timeText = nullptr;            // the label of the first child, filled in on wake
  // Mission 1's lion: the "fail" of its script runs at 0. An object and a method, not the
  // script, so the panels do not depend on the missions that use them.
  SceneObject* lion = nullptr;

  static void describe(Describe<TimeAddPanel>& d);
  void awake() override;
  void on_enable() override;
  void start() override;
  void update() override;

 private:
  void add_time();
};

}  // namespace veldt::game
