/*
 * Runs one numbered level button from a single stored number, the highest level open, which
 * defaults to 1. start fills in missing parts from named children, attaches the click handler and
 * sets the lock; fixed_update compares the lock with the store again, so a level opened through
 * another button shows here too. A click loads an open level, requests a rewarded video for the
 * next one, or shows a tip.
 */
#include "game/frontend/level_select_btn.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "engine/res/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/bridge/constant.h"
#include "game/host/reward_controller.h"
#include "game/i18n/localization_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/keys.h"

namespace veldt::game {

namespace {

// Any language other than Chinese gets the English text; without a bridge no tip is shown.
void tip(const char* chinese, const char* english) {
  Constant* bridge = Constant::instance;
  if (!bridge) return;
  bool zh = LocalizationManager::GetInstance()->language == LocalizationManager::chinese;
  bridge->showTip(zh ? chinese : english);
}

bool rewards_offered() {
  return RewardController::Instance && RewardController::Instance->isReward;
}

}  // namespace

void LevelSelectBtn::describe(Describe<LevelSelectBtn>& d) {
  d.field("levelName", &LevelSelectBtn::levelName)
      .field("lockImg", &LevelSelectBtn::lockImg)
      .field("buttonNum", &LevelSelectBtn::buttonNum)
      .method("LoadSelectScene", &LevelSelectBtn::LoadSelectScene);
}

int LevelSelectBtn::unlocked_level() const {
  return world().prefs().get_int(keys::kUnlockLevel, 1);
}

void LevelSelectBtn::start() {
  if (!lockImg) lockImg = object().find_child("Lock");
  if (!buttonNum) {
    if (SceneObject* num = object().find_child("Num")) buttonNum = num->get_component<UiText>();
  }
  if (buttonNum) buttonNum->text = std::to_string(levelName);
  // A stored 0 would keep level 1 shut, since 0 is below 1. The default in unlocked_level covers
  // only a missing key, so the 0 is raised here.
  if (levelName == 1) {
    if (lockImg) lockImg->set_active(false);
    if (unlocked_level() == 0) world().prefs().set_int(keys::kUnlockLevel, 1);
  }
  if (auto* button = object().get_component<UiButton>())
    button->onClick.add_listener([this] { LoadSelectScene(); });
  // Once now as well, for a menu entered frozen.
  follow_store();
}

void LevelSelectBtn::fixed_update() {
  follow_store();
}

void LevelSelectBtn::follow_store() {
  if (!lockImg) return;
  int u = unlocked_level();
  if (u < levelName && !lockImg->active_self()) lockImg->set_active(true);
  if (u >= levelName && lockImg->active_self()) lockImg->set_active(false);
}

void LevelSelectBtn::LoadSelectScene() {
  int u = unlocked_level();
  if (u >= levelName) {
    world().load_scene(std::to_string(levelName));
    world().prefs().set_int(keys::kCurrentLevel, levelName);
    // Mended: the mission's own lock index, as every other way into a mission sets it.
    if (levelName >= 2) GameDataManager::Instance()->index = lock_index_of_mission(levelName);
  } else if (rewards_offered()) {
    // Levels open strictly in order: with 3 stored, level 4 asks for a video while level 5 gets
    // the tip.
    if (levelName == u + 1) {
      if (Constant* bridge = Constant::instance) {
        // Passing this button as requester keeps a late report from running the callback, and its
        // captured this, after the object is gone.
        bridge->openVideo(*this, [this] {
          log_line("解锁新关卡");
          world().prefs().set_int(keys::kUnlockLevel, levelName);
          // At once too: a menu entered from a frozen result screen runs no physics steps.
          follow_store();
        });
      }
    } else {
      tip("请先解锁之前的关卡", "Please unlock the previous level first");
    }
  } else {
    tip("关卡还未解锁", "Levels have not been unlocked");
  }
}

}  // namespace veldt::game
