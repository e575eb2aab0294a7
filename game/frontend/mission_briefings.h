#pragma once
// What each mission's briefing says, by mission number: the one table the briefing screen and
// the mission-select page read.

#include <string>
#include <string_view>

namespace veldt::game {

struct MissionBriefing {
  int mission = 0;
  std::string scene;     // the mission's gameplay scene
  std::string text_key;  // what wins, what loses, what to watch for
  std::string name_key;  // "Mission 3"
};

// The mission whose gameplay scene is `scene`; nullptr for any other scene.
const MissionBriefing* briefing_for_scene(std::string_view scene);

}  // namespace veldt::game
