#pragma once
// The menu's hub: title page, mission select with a lock over every mission not yet unlocked,
// the mission description panel, the sound toggle, quitting and the store link. The scene
// binds its buttons to the handlers below.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
}

namespace veldt::game {

class mainmenu : public Component {
  VELDT_COMPONENT(mainmenu)
 public:
  SceneObject* Mainmenu = nullptr;
  SceneObject* levelselection = nullptr;
  SceneObject* Settingpanel = nullptr;
  // Entry i covers the mission with lock index i (mission i + 2).
  std::vector<SceneObject*> lockbtn;
  bool toggle = false;  // sound on; only `setting` changes it
  SceneObject* mission = nullptr;
  // The developer's page in the app store; only http and https addresses are opened.
  std::string storeAddress = "https://veldt.example.com/developer/apps";

  static void describe(Describe<mainmenu>& d);
  void start() override;

  void play();
  void BackMenu();
  void back();
  void setting();
  void soundsetting() {}
  void rate() {}
  void more() {}
  void exit();
  void link();

  void level1();
  void level2() { start_direct(0, "level2gameplay"); }
  void level3() { start_direct(1, "level3gameplay"); }
  void level4() { start_direct(2, "level4gameplay"); }
  void level5() { start_direct(3, "level5gameplay"); }
  void level6() { start_direct(4, "level6gameplay"); }
  void level7() { start_direct(5, "level7gameplay"); }
  void level8() { start_direct(6, "level8gameplay"); }
  void level9() { start_direct(7, "level9gameplay"); }
  void level10() { start_direct(8, "level10gameplay"); }

  void LevelOpen(int value);
  void GameStart();
  void UnlockOpen(int value);
  void OnLevelLock(int Num);
  void UpdateUnlock();

 private:
  // The lock image of `lock_index` is showing (a missing entry counts as locked).
  bool locked(int lock_index) const;
  // The last choice was lock index 10 (mission 12) through LevelOpen, not mission 1 through
  // level1: both leave 10 in `namber`.
  bool chose_lock_ten_ = false;
  void start_direct(int lock_index, const char* scene);
};

}  // namespace veldt::game
