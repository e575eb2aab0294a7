#pragma once
// Mission 1: a lion paces between two waypoints; the player's first shot makes it charge
// along its path, and once it reaches the player it mauls him in slow motion. Killing it
// before the mauling has lasted 11 s from the first shot wins; otherwise the mission fails.

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt {
class AnimatorRig;
class UiText;
}  // namespace veldt

namespace veldt::game {

class GunHanddle;

class Lioncontroller : public Component {
  VELDT_COMPONENT(Lioncontroller)
 public:
  SceneObject* target1 = nullptr;
  SceneObject* target2 = nullptr;
  bool shoot = false;
  bool targ2 = false;
  bool targ1 = false;
  float dis2 = 0;
  float dis1 = 0;
  AnimatorRig* lion = nullptr;
  SceneObject* playergun = nullptr;
  SceneObject* panel = nullptr;
  SceneObject* blood = nullptr;
  bool movebool = false;
  SceneObject* deadcube = nullptr;
  float time1 = 0;
  UiText* killedlines = nullptr;
  SceneObject* gamepause = nullptr;
  int killed = 0;
  SceneObject* pausebtn = nullptr;
  SceneObject* Successpanel = nullptr;
  UiText* killsuccess = nullptr;
  bool d = false;
  GunHanddle* gunScript = nullptr;

  static void describe(Describe<Lioncontroller>& d);

  void on_enable() override;
  void update() override;
  void on_trigger_enter(Collider& other) override;

  void setshootbool();
  void Deadlion();
  void oFFitwwn();
  void attacktoplayer();
  void attack2();
  void speedlion();
  void success();
  void fail();
  void next();
  void reset();
  void restart();
  void main();
  void pause();
  void resume();

 private:
  void set_pose(bool idle, bool run, bool attack, bool death);
  void set_speed(float speed);
};

}  // namespace veldt::game
