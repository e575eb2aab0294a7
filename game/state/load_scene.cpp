/*
 * Runs a timed sequence that shows the loading panel and then requests the menu; a missing panel
 * skips only the showing, not the waits.
 */
#include "game/state/load_scene.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/state/keys.h"

namespace veldt::game {

void LoadScene::describe(Describe<LoadScene>& d) {
  d.field("LoadingPanel", &LoadScene::LoadingPanel);
}

void LoadScene::start() {
  start_sequence(load());
}

Sequence LoadScene::load() {
  co_await WaitReal{2.5f};
  if (LoadingPanel) LoadingPanel->set_active(true);
  co_await WaitReal{2.5f};
  world().load_scene_async(scenes::kMenu);
}

}  // namespace veldt::game
