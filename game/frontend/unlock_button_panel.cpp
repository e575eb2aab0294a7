/*
 * Offers all missions for one video and hides itself at scene start when there is nothing left to
 * unlock. It shares its storage with the menu: unlock_all writes the same keys::Selection entries
 * that mainmenu reads for its locks, and the way back to the menu goes through GameDataManager's
 * isUnlock.
 */
#include "game/frontend/unlock_button_panel.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_button.h"
#include "game/bridge/constant.h"
#include "game/state/game_data_manager.h"
#include "game/state/keys.h"

namespace veldt::game {

void UnlockButtonPanel::describe(Describe<UnlockButtonPanel>& d) {
  d.field("UnlockButton", &UnlockButtonPanel::UnlockButton)
      .field("btn1", &UnlockButtonPanel::btn1)
      .field("btn2", &UnlockButtonPanel::btn2)
      .field("panel", &UnlockButtonPanel::panel);
}

bool UnlockButtonPanel::all_unlocked() const {
  for (int i = 0; i < keys::kLockCount; ++i)
    if (world().prefs().get_int(keys::Selection(i)) != 1) return false;
  return true;
}

void UnlockButtonPanel::start() {
  if (all_unlocked()) object().set_active(false);
  // Attached all the same: the panel may be shown again by the scene.
  if (btn1) btn1->onClick.add_listener([this] { object().set_active(false); });
  if (btn2) {
    btn2->onClick.add_listener([this] {
      // Set before the load, because mainmenu::start reads it to open on mission select and then
      // clears it.
      GameDataManager::Instance()->isUnlock = true;
      world().load_scene(scenes::kMenu);
    });
  }
  if (UnlockButton) {
    UnlockButton->onClick.add_listener([this] {
      if (Constant* bridge = Constant::instance) bridge->openVideo(*this, [this] { unlock_all(); });
    });
  }
}

// A menu already showing keeps its lock images until it refreshes them.
void UnlockButtonPanel::unlock_all() {
  for (int i = 0; i < keys::kLockCount; ++i) world().prefs().set_int(keys::Selection(i), 1);
  if (panel) panel->set_active(true);
  // Hidden so that the video is not offered again for missions already open.
  if (UnlockButton) UnlockButton->object().set_active(false);
}

}  // namespace veldt::game
