/*
 * Builds the mission table on the first lookup and then answers which mission owns a scene by
 * scanning it from mission 1 up.
 */
#include "game/frontend/mission_briefings.h"

#include <array>

#include "game/state/keys.h"

namespace veldt::game {

namespace {

MissionBriefing briefing_of(int mission) {
  std::string n = std::to_string(mission);
  // Mission 3, for example, gets the keys "menu_brief_3" and "menu_mission_3"; mission 1 alone has
  // its own scene constant.
  return {mission, mission == 1 ? scenes::kMission1 : scenes::level_gameplay(mission),
          "menu_brief_" + n, "menu_mission_" + n};
}

const std::array<MissionBriefing, 12>& table() {
  static const std::array<MissionBriefing, 12> missions = [] {
    std::array<MissionBriefing, 12> out;
    for (int m = 1; m <= 12; ++m) out[size_t(m - 1)] = briefing_of(m);
    return out;
  }();
  return missions;
}

}  // namespace

const MissionBriefing* briefing_for_scene(std::string_view scene) {
  for (const MissionBriefing& b : table())
    if (b.scene == scene) return &b;
  return nullptr;
}

}  // namespace veldt::game
