/*
 * Builds the bot's plan for one mission from the mission's record.
 */
#include "app/autoplay_plans.h"

#include "game/state/missions.h"

namespace veldt {

std::optional<MissionPlan> plan_of(int mission) {
  const game::MissionRecord* record = game::missions().by_number(mission);
  if (!record) return std::nullopt;
  MissionPlan plan;
  plan.mission = mission;
  plan.scene = record->scene;
  plan.targets = record->autoplay.targets;
  // Replaces the default fail panel; won_views and next_button keep MissionPlan's defaults.
  plan.lost_views = record->autoplay.lost_views;
  return plan;
}

}  // namespace veldt
