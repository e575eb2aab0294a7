#pragma once
// How the autoplay bot plays each mission: which animals it shoots and in what order, and which
// views tell it the mission is won or lost. A mission is added as one row of the table.

#include <string>
#include <vector>

namespace veldt {

struct MissionPlan {
  int mission = 0;
  // Tags to shoot, most urgent first; among animals of one tag the nearest. Animals with any
  // other tag (a protected one) are never shot, nor shot through.
  std::vector<std::string> targets;
  std::vector<std::string> won_views = {"UI/SuccessPanel"};
  std::vector<std::string> lost_views = {"UI/FailPanel"};
  // The button of the success panel that goes on to the next mission.
  std::string next_button = "UI/SuccessPanel/Box/Next";
};

// The plan of a mission; missions without a row are played at every game animal, nearest first.
MissionPlan plan_for(int mission);

}  // namespace veldt
