#pragma once
// A numbered level button with its own unlock scheme under "UnlockLevel" and "Current_Level":
// it shows a lock, starts its level (the scene named by the number), and for a rewarded video
// opens the next level. It tells the player why a level is closed.

#include "engine/core/component.h"

namespace veldt {
class SceneObject;
class UiText;
}  // namespace veldt

namespace veldt::game {

class LevelSelectBtn : public Component {
  VELDT_COMPONENT(LevelSelectBtn)
 public:
  int levelName = 0;               // the level number, 1 and up
  SceneObject* lockImg = nullptr;  // empty: the child "Lock"
  UiText* buttonNum = nullptr;     // empty: the label on the child "Num"

  static void describe(Describe<LevelSelectBtn>& d);
  void start() override;
  void fixed_update() override;

  // The button's click handler, attached to the button on the same object at scene start.
  void LoadSelectScene();

 private:
  int unlocked_level() const;
  // Shows the lock while "UnlockLevel" is below this level, hides it otherwise.
  void follow_store();
};

}  // namespace veldt::game
