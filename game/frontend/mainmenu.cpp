#include "game/frontend/mainmenu.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs_store.h"
#include "game/bridge/constant.h"
#include "game/frontend/link_opener.h"
#include "game/state/game_data_manager.h"
#include "game/state/keys.h"

namespace veldt::game {

namespace {

// A scene may leave any of these fields empty, so a null object is skipped.
void show(SceneObject* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

void mainmenu::describe(Describe<mainmenu>& d) {
  d.field("Mainmenu", &mainmenu::Mainmenu)
      .field("levelselection", &mainmenu::levelselection)
      .field("Settingpanel", &mainmenu::Settingpanel)
      .field("lockbtn", &mainmenu::lockbtn)
      .field("toggle", &mainmenu::toggle)
      .field("mission", &mainmenu::mission)
      .field("storeAddress", &mainmenu::storeAddress)
      .method("play", &mainmenu::play)
      .method("BackMenu", &mainmenu::BackMenu)
      .method("back", &mainmenu::back)
      .method("setting", &mainmenu::setting)
      .method("soundsetting", &mainmenu::soundsetting)
      .method("rate", &mainmenu::rate)
      .method("more", &mainmenu::more)
      .method("exit", &mainmenu::exit)
      .method("link", &mainmenu::link)
      .method("level1", &mainmenu::level1)
      .method("level2", &mainmenu::level2)
      .method("level3", &mainmenu::level3)
      .method("level4", &mainmenu::level4)
      .method("level5", &mainmenu::level5)
      .method("level6", &mainmenu::level6)
      .method("level7", &mainmenu::level7)
      .method("level8", &mainmenu::level8)
      .method("level9", &mainmenu::level9)
      .method("level10", &mainmenu::level10)
      .method("LevelOpen", &mainmenu::LevelOpen)
      .method("GameStart", &mainmenu::GameStart)
      .method("UnlockOpen", &mainmenu::UnlockOpen)
      .method("OnLevelLock", &mainmenu::OnLevelLock)
      .method("UpdateUnlock", &mainmenu::UpdateUnlock);
}

void mainmenu::start() {
  GameDataManager* data = GameDataManager::Instance();
  if (data->isUnlock) {
    // Back from the unlock panel: straight to mission select.
    show(Mainmenu, false);
    show(levelselection, true);
    show(Settingpanel, false);
    // Cleared once used, so the next ordinary visit to the menu opens on the title page.
    data->isUnlock = false;
  } else {
    show(Mainmenu, true);
    show(levelselection, false);
    show(Settingpanel, false);
  }
  UpdateUnlock();
}

void mainmenu::play() {
  show(Mainmenu, false);
  show(Settingpanel, false);
  show(levelselection, true);
}

void mainmenu::BackMenu() {
  show(levelselection, false);
  show(Mainmenu, true);
}

// Kept: the title page is not shown again.
void mainmenu::back() {
  show(levelselection, false);
  show(Settingpanel, false);
}

// Writes no key: the stored sound switch is MusicManager's.
void mainmenu::setting() {
  // The old value of toggle picks the volume and is then flipped: true mutes and turns false,
  // false restores full volume and turns true.
  world().audio().set_listener_volume(toggle ? 0.0f : 1.0f);
  toggle = !toggle;
}

void mainmenu::exit() {
  world().quit();
}

void mainmenu::link() {
  open_link(storeAddress);
}

void mainmenu::level1() {
  GameDataManager::Instance()->namber = 10;  // 10 stands for mission 1, which has no lock
  chose_lock_ten_ = false;
  show(mission, true);
}

bool mainmenu::locked(int lock_index) const {
  if (lock_index < 0 || lock_index >= static_cast<int>(lockbtn.size())) return true;
  const SceneObject* lock = lockbtn[lock_index];
  return !lock || lock->active_self();
}

// Decides by what the lock image shows, as UpdateUnlock last left it, not by the store.
void mainmenu::start_direct(int lock_index, const char* scene) {
  if (locked(lock_index)) return;
  GameDataManager::Instance()->index = lock_index;
  world().load_scene(scene);
}

void mainmenu::LevelOpen(int value) {
  GameDataManager::Instance()->namber = value;
  chose_lock_ten_ = value == 10;
  // Tested before UpdateUnlock, so a lock opened in the store since the last refresh still blocks
  // this press; the refresh then lets the next one through. namber is set in either case.
  if (!locked(value)) show(mission, true);
  UpdateUnlock();
}

void mainmenu::GameStart() {
  GameDataManager* data = GameDataManager::Instance();
  int n = data->namber;
  // Mission 12's cell passes its lock index 10, which alone would start mission 1.
  if (n == 10 && !chose_lock_ten_) {
    world().load_scene(scenes::kMission1);
    return;
  }
  if (world().prefs().get_int(keys::Selection(n)) != 1) return;
  // Kept: the field now holds the mission number, so a second press without LevelOpen starts
  // from n + 2.
  data->namber += 2;
  data->index = n;  // Mended: the mission's own lock index, which its next builds on.
  world().load_scene(scenes::level_gameplay(n + 2));
}

void mainmenu::UnlockOpen(int value) {
  Constant* bridge = Constant::instance;
  if (!bridge) return;
  bridge->openVideo(*this, [this, value] {
    PrefsStore& prefs = world().prefs();
    // Only a stored 0 becomes 1 here, whereas OnLevelLock writes 1 whatever was stored.
    if (prefs.get_int(keys::Selection(value)) == 0) prefs.set_int(keys::Selection(value), 1);
    UpdateUnlock();
  });
}

void mainmenu::OnLevelLock(int Num) {
  Constant* bridge = Constant::instance;
  if (!bridge) return;
  bridge->openVideo(*this, [this, Num] {
    world().prefs().set_int(keys::Selection(Num), 1);
    UpdateUnlock();
  });
}

void mainmenu::UpdateUnlock() {
  PrefsStore& prefs = world().prefs();
  // Any value but 1 shows the lock. An empty entry is skipped but still takes up its index, so
  // later locks keep their own keys.
  for (size_t i = 0; i < lockbtn.size(); ++i)
    show(lockbtn[i], prefs.get_int(keys::Selection(static_cast<int>(i))) != 1);
}

}  // namespace veldt::game
