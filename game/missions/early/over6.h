#pragma once
// Mission 6's director: the player holds out for 20 game seconds against lions running at
// him; a lion entering this object's trigger volume loses the mission.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class UiText;
}

namespace veldt::game {

class over6 : public Component {
  VELDT_COMPONENT(over6)
 public:
  SceneObject* failp = nullptr;
  SceneObject* success = nullptr;
  bool f = false;  // a lion got through
  UiText* tim = nullptr;
  SceneObject* pausep = nullptr;
  SceneObject* pauseb = nullptr;
  SceneObject* Player = nullptr;
  bool suc = false;  // success still possible
  UiText* killed = nullptr;
  int time = 0;  // seconds left

  static void describe(Describe<over6>& d);

  void start() override;
  void update() override;
  void on_trigger_enter(Collider& other) override;
  void succ();
  void fail();
  void restart();
  void next();
  void main();
  void pause();
  void resume();
};

}  // namespace veldt::game
