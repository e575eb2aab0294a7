/*
 * Puts a briefing scene between the player and a mission. The gate set by install_briefings
 * answers a scene entry with an empty string to let it pass, or diverts it to the briefing after
 * leaving the wanted scene in the static target. The component then reads target to fill its
 * labels, and go loads that scene, which now passes because the briefing is the active scene.
 */
#include "game/frontend/briefing.h"

#include <utility>

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/res/log.h"
#include "game/i18n/localization_text.h"
#include "game/state/keys.h"
#include "game/state/missions.h"

namespace veldt::game {

std::string Briefing::target;
bool Briefing::front_end_run = false;

void Briefing::describe(Describe<Briefing>& d) {
  d.field("heading", &Briefing::heading).field("text", &Briefing::text).method("go", &Briefing::go);
}

void Briefing::start() {
  // The exchange keeps the old scale while setting 0, so a scale of 0.5 found here is 0.5 again
  // after on_destroy.
  found_time_scale_ = std::exchange(world().time().time_scale, 0.0f);
  const MissionRecord* mission = missions().by_scene(target);
  if (!mission) {
    log_line("Briefing: no mission to brief for \"" + target + "\", back to the menu");
    world().load_scene(scenes::kMenu);
    return;
  }
  if (heading) heading->setKey("menu_mission_" + std::to_string(mission->number));
  if (text) text->setKey(mission->briefing);
}

void Briefing::on_destroy() {
  world().time().time_scale = found_time_scale_;
}

void Briefing::go() {
  if (missions().by_scene(target)) world().load_scene(target);
}

void install_briefings(World& world) {
  // The flag is static and would otherwise carry over from an earlier world in the same process.
  Briefing::front_end_run = false;
  world.set_entry_gate([](World& w, const std::string& scene) {
    const std::string& from = w.active_scene();
    if (from == scenes::kMenu) Briefing::front_end_run = true;
    const MissionRecord* mission = missions().by_scene(scene);
    if (!Briefing::front_end_run || !mission || mission->briefing.empty()) return std::string();
    SceneSource* source = w.scene_source();
    // The mission-select page carries the same briefing on its panel.
    bool straight_in = from == scene || from == kBriefingScene || from == scenes::kMenu ||
                       (source && from == source->opening(scene));
    if (straight_in) return std::string();
    Briefing::target = scene;
    return std::string(kBriefingScene);
  });
}

}  // namespace veldt::game
