#include "game/panels/success_panel.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_button.h"
#include "game/bridge/constant.h"
#include "game/state/game_data_manager.h"
#include "game/state/keys.h"

namespace veldt::game {

void SuccessPanel::describe(Describe<SuccessPanel>& d) {
  d.field("btn", &SuccessPanel::btn)
      .field("namber", &SuccessPanel::namber)
      .method("Next", &SuccessPanel::Next);
}

void SuccessPanel::awake() {
  btn = object().get_component<UiButton>();
}

void SuccessPanel::start() {
  if (btn) btn->onClick.add_listener([this] { Next(namber); });
}

void SuccessPanel::Next(int value) {
  Constant* bridge = Constant::instance;
  if (!bridge) return;
  // Kept: the lock key is written without reading it, so an open lock still costs a video.
  // The callback stays registered after it runs; a repeated report moves on to the next
  // number, so the number lives beside the callback rather than in a copy of it.
  auto carried = std::make_shared<int>(value);
  bridge->openVideo(*this, [this, carried] {
    GameDataManager* data = GameDataManager::Instance();
    data->index = *carried;
    data->istrue = true;
    world().prefs().set_int(keys::Selection(data->index), 1);
    world().load_scene(scenes::for_success_number(*carried));
    ++*carried;
  });
}

}  // namespace veldt::game
