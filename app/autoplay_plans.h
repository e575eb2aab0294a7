#pragma once
// How the autoplay bot plays each mission: the scene the mission-select cell opens, which
// animals it shoots and in what order, and which views tell it the mission is won or lost.
// Each comes from the mission's record (its "autoplay" field, content/tables/missions.json).

#include <optional>
#include <string>
#include <vector>

namespace veldt {

struct MissionPlan {
  int mission = 0;
  std::string scene;
  // Tags to shoot, most urgent first; among animals of one tag the nearest. Animals with any
  // other tag (a protected one) are never shot, nor shot through.
  std::vector<std::string> targets;
  std::vector<std::string> lost_views = {"UI/FailPanel"};
  std::vector<std::string> won_views = {"UI/SuccessPanel"};
  // The button of the success panel that goes on to the next mission.
  std::string next_button = "UI/SuccessPanel/Box/Next";
};

// The plan of a mission, or none for a number the chain does not have.
std::optional<MissionPlan> plan_of(int mission);

}  // namespace veldt
