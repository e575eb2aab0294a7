/*
 * Fills the global registry with the engine's types and then the game's, folder by folder, and
 * keeps the list of faults found on the way. Either public function may be called first, because
 * asking for the problems runs the registration.
 */
#include "game/game_types.h"

#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/engine_types.h"

namespace veldt::game {

// Declared by hand, so each name and parameter list must match the definition in its own folder; a
// mismatch shows up at link time.
void register_state_types(Registry&);
void register_bridge_types(Registry&);
void register_host_types(Registry&);
void register_i18n_types(Registry&);
void register_frontend_types(Registry&);
void register_panels_types(Registry&);
void register_settings_types(Registry&);
void register_shooting_types(Registry&);
void register_missions_common_types(Registry&);
void register_missions_early_types(Registry&);
void register_missions_late_types(Registry&);
void register_missions_openings_types(Registry&);
std::vector<std::string> declare_mission_hit_reactions(const Registry&);

namespace {
std::vector<std::string>& problems() {
  static std::vector<std::string> found;
  return found;
}
}  // namespace

const std::vector<std::string>& registration_problems() {
  register_all_types();
  return problems();
}

void register_all_types() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a call made from inside a registration returns at once.
  done = true;
  Registry& r = Registry::global();
  register_engine_types(r);
  register_state_types(r);
  register_bridge_types(r);
  register_host_types(r);
  register_i18n_types(r);
  register_frontend_types(r);
  register_panels_types(r);
  register_settings_types(r);
  register_shooting_types(r);
  register_missions_common_types(r);
  register_missions_early_types(r);
  register_missions_late_types(r);
  register_missions_openings_types(r);
  // Runs last because it checks declarations against the types and methods registered above.
  problems() = declare_mission_hit_reactions(r);
}

}  // namespace veldt::game
