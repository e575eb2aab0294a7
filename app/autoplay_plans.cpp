#include "app/autoplay_plans.h"

#include <algorithm>
#include <iterator>

namespace veldt {

namespace {

const std::vector<std::string> kGameAnimals = {"lion",      "zebra", "wolf",
                                               "crocodile", "pig",   "Human"};

MissionPlan plan(int mission, std::vector<std::string> targets,
                 std::vector<std::string> lost = {"UI/FailPanel"}) {
  MissionPlan p;
  p.mission = mission;
  p.targets = std::move(targets);
  p.lost_views = std::move(lost);
  return p;
}

const MissionPlan kPlans[] = {
    plan(1, {"lion"}, {"UI/FailPanel", "UI/DeadView"}),
    // Both lions; lion 1 runs first, lion 2 waits at range.
    plan(2, {"lion1", "lion2"}, {"UI/FailPanel", "UI/DeadView"}),
    // The lion that flees once hit last: its carcass would slide out and lose the mission
    // before the other two were down.
    plan(3, {"l2", "l1", "l3"}),
    // The patroller dies at one hit; the attacker, once hit, must die before its leap.
    plan(4, {"l33", "l44"}),
    // The pale lion "5l1" is spared.
    plan(5, {"5l3", "5l2"}),
    // Survive by shooting the runners before they cross the line.
    plan(6, {"ins"}),
};

}  // namespace

MissionPlan plan_for(int mission) {
  auto it = std::find_if(std::begin(kPlans), std::end(kPlans),
                         [mission](const MissionPlan& p) { return p.mission == mission; });
  if (it != std::end(kPlans)) return *it;
  return plan(mission, kGameAnimals);
}

}  // namespace veldt
