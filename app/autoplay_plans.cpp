#include "app/autoplay_plans.h"

#include "game/state/keys.h"

namespace veldt {

namespace {

const std::vector<std::string> kFailViews = {"UI/FailPanel"};
const std::vector<std::string> kMauledViews = {"UI/FailPanel", "UI/DeadView"};

// clang-format off: one row per mission
const MissionPlan kPlans[] = {
    {1, game::scenes::kMission1, {"lion"}, kMauledViews},
    // Both lions; lion 1 runs first, lion 2 waits at range.
    {2, "level2gameplay", {"lion1", "lion2"}, {"UI/FailPanel", "UI/Mauled"}},
    // The lion that flees once hit goes last: its carcass slides on to MoveDown and loses the
    // mission unless the other two are already down.
    {3, "level3gameplay", {"l2", "l1", "l3"}},
    // The patroller dies at one hit; the attacker, once hit, must die before its leap.
    {4, "level4gameplay", {"l33", "l44"}},
    // The lioness "5l1" is spared.
    {5, "level5gameplay", {"5l3", "5l2"}},
    // Survived by shooting the runners before they cross the line.
    {6, "level6gameplay", {"ins"}},
    // The zebra chases: the lion only; the zebra is never shot, nor shot through.
    {7, "level7gameplay", {"lion7"}},
    {8, "level8gameplay", {"L8"}},
    // Survived by stopping every lion out of the gate before the line.
    {9, "level9gameplay", {"ins"}},
    {10, "level10gameplay", {"ins"}},
    {11, "level11gameplay", {"ins"}},
    {12, "level12gameplay", {"ins"}},
};
// clang-format on

}  // namespace

const MissionPlan* plan_of(int mission) {
  for (const auto& p : kPlans)
    if (p.mission == mission) return &p;
  return nullptr;
}

}  // namespace veldt
