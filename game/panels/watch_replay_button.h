#pragma once
// "Watch replay" on the success and fail panels: asks the app to play the attempt just
// finished again (app/replay_watch.h). Hidden where the app does not watch replays.

#include "engine/core/component.h"

namespace veldt::game {

class WatchReplayButton : public Component {
  VELDT_COMPONENT(WatchReplayButton)
 public:
  static constexpr const char* kRequest = "watch_replay";
  static void describe(Describe<WatchReplayButton>& d);
  void start() override;
  void Watch();
};

}  // namespace veldt::game
