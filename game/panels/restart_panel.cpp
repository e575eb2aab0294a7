/*
 * Hooks the object's button to a retry whose reward runs only from the video's callback.
 */
#include "game/panels/restart_panel.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "game/bridge/constant.h"
#include "game/state/game_data_manager.h"

namespace veldt::game {

void RestartPanel::describe(Describe<RestartPanel>& d) {
  d.field("btn", &RestartPanel::btn);
}

void RestartPanel::awake() {
  btn = object().get_component<UiButton>();
}

void RestartPanel::start() {
  if (btn) btn->onClick.add_listener([this] { retry(); });
}

void RestartPanel::retry() {
  Constant* bridge = Constant::instance;
  // Without a bridge no video can be asked for, so the press does nothing.
  if (!bridge) return;
  bridge->openVideo(*this, [this] {
    // Set in the shared record before the scene is reloaded.
    GameDataManager::Instance()->istrue = true;
    world().load_scene(world().active_scene());
  });
}

}  // namespace veldt::game
