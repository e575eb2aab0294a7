#pragma once
// The briefing screen ("Briefing") that comes before a mission however the player enters it:
// from the menu's numbered levels, a next button, a rewarded next. It names the mission and
// shows its record's briefing (what wins, what loses, what to watch for); a tap anywhere goes on to the mission and its
// opening. A restart, the opening's own hand-over and the mission-select page (whose panel
// shows the same briefing) go straight in. Tools that enter a mission directly (a sim scenario, a
// named first scene) see no briefing: only a run that has shown the menu is briefed.

#include <string>

#include "engine/core/component.h"

namespace veldt {
class World;
}

namespace veldt::game {

class LocalizationText;

class Briefing : public Component {
  VELDT_COMPONENT(Briefing)
 public:
  LocalizationText* heading = nullptr;
  LocalizationText* text = nullptr;
  // The mission the briefing leads to, set when the gate sends the player here; survives the
  // load as the mission scripts' class-wide fields do.
  static std::string target;
  // This run has shown the menu: its missions are briefed and taught (first-time hints).
  static bool front_end_run;

  static void describe(Describe<Briefing>& d);
  void start() override;
  void on_destroy() override;
  void go();

 private:
  // The game stands still while the player reads, and the time scale the way in left is
  // handed on once the briefing is gone: the mission sees the clocks it would have seen
  // without a briefing.
  float found_time_scale_ = 1;
};

inline constexpr const char* kBriefingScene = "Briefing";

// Routes the world's mission entries through the briefing screen.
void install_briefings(World& world);

}  // namespace veldt::game
