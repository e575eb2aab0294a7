#pragma once
// Mission 9's director: lions from its gate every 4 s, the kill count on screen, and the
// success once 40 game seconds have passed, unless a lion has crossed the line meanwhile.

#include "game/missions/common/lion_spawner.h"

namespace veldt {
class UiText;
}

namespace veldt::game {

class inslion9 : public LionSpawner {
  VELDT_COMPONENT(inslion9)
 public:
  SceneObject* sucs = nullptr;
  int tim = 40;
  UiText* txt = nullptr;  // never written by this director
  bool once = false;
  SceneObject* pausep = nullptr;
  SceneObject* pausebtn = nullptr;
  UiText* killed = nullptr;
  bool f = false;    // set in the scene: blocks the timed success
  bool suc = false;  // set in the scene: the timed success does its work only when set
  SceneObject* Player = nullptr;

  inslion9() : LionSpawner(4) {}
  static void describe(Describe<inslion9>& d);

  void start() override;
  void update() override;
  void succ();
  void success();
  void pause();
  void resume();
  void next();
  void main();
  void restart();

 private:
  void show_kills();
};

}  // namespace veldt::game
