/*
 * Connects the object's button to a video request and swaps the views in its callback. The
 * callback does not touch the time scale, so the freeze made by the press outlasts the reward.
 */
#include "game/panels/success_btn_panel.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "game/bridge/constant.h"

namespace veldt::game {

void SuccessBtnPanel::describe(Describe<SuccessBtnPanel>& d) {
  d.field("btn", &SuccessBtnPanel::btn)
      .field("obj", &SuccessBtnPanel::obj)
      .field("Player", &SuccessBtnPanel::Player);
}

void SuccessBtnPanel::awake() {
  btn = object().get_component<UiButton>();
}

void SuccessBtnPanel::start() {
  if (btn) btn->onClick.add_listener([this] { pressed(); });
}

// Kept: an unwatched video leaves the game frozen with the button showing.
void SuccessBtnPanel::pressed() {
  world().time().time_scale = 0;
  Constant* bridge = Constant::instance;
  if (!bridge) return;
  bridge->openVideo(*this, [this] {
    // The three objects are switched independently of one another; a missing obj or Player does
    // not stop the button from being hidden.
    if (obj) obj->set_active(true);
    object().set_active(false);
    if (Player) Player->set_active(false);
  });
}

}  // namespace veldt::game
