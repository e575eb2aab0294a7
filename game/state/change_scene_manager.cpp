/*
 * Passes the configured screen number to the host bridge on each enabling; without a bridge it
 * does nothing.
 */
#include "game/state/change_scene_manager.h"

#include "game/bridge/constant.h"

namespace veldt::game {

void ChangeSceneManager::describe(Describe<ChangeSceneManager>& d) {
  d.field("index", &ChangeSceneManager::index);
}

void ChangeSceneManager::on_enable() {
  if (Constant::instance) Constant::instance->changeState(index);
}

}  // namespace veldt::game
