/*
 * Adds the menu and mission-select component types to the registry it is given. register_all_types
 * calls it after the engine, state, bridge, host and text types, and its process-wide flag keeps
 * this list from being added twice.
 */
#include "engine/core/reflect.h"
#include "game/frontend/best_stars.h"
#include "game/frontend/briefing.h"
#include "game/frontend/button_scale_eff.h"
#include "game/frontend/controls_text.h"
#include "game/frontend/first_hints.h"
#include "game/frontend/hint_settings.h"
#include "game/frontend/level_alias.h"
#include "game/frontend/level_select_btn.h"
#include "game/frontend/mainmenu.h"
#include "game/frontend/mission_panel.h"
#include "game/frontend/object_switch.h"
#include "game/frontend/shuoming_panel.h"
#include "game/frontend/unlock_button_panel.h"

namespace veldt::game {

// Every component type of this folder, for the scene loader.
void register_frontend_types(Registry& registry) {
  registry.add<mainmenu>();
  registry.add<Briefing>();
  registry.add<FirstHints>();
  registry.add<HintSettings>();
  registry.add<ControlsText>();
  registry.add<BestStars>();
  registry.add<UnlockButtonPanel>();
  registry.add<LevelSelectBtn>();
  registry.add<ButtonScaleEff>();
  // The marker panels describe no fields or methods, yet they are registered like the rest, since
  // the scene loader works from this list.
  registry.add<missionPanel>();
  registry.add<shuomingPanel>();
  registry.add<LevelAlias>();
  registry.add<ObjectSwitch>();
}

}  // namespace veldt::game
