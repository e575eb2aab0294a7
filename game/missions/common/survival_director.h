#pragma once
// The director of a timed survival mission (10 to 12): lions from its gate every 4 s, the
// countdown label, and the success one game second after the countdown ends, unless a lion
// has crossed the line meanwhile. Each mission's class names its panel, its success operation
// and its buttons' scenes.

#include "game/missions/common/lion_spawner.h"

namespace veldt {
class UiText;
}

namespace veldt::game {

class SurvivalDirector : public LionSpawner {
 public:
  SceneObject* pausep = nullptr;
  SceneObject* pauseb = nullptr;
  SceneObject* sucs = nullptr;    // "succes" in mission 10
  SceneObject* Player = nullptr;  // mission 10 only
  int tim = 0;
  UiText* txt = nullptr;
  bool once = false;

  void start() override;
  void update() override;
  void pause();
  void resume();

 protected:
  SurvivalDirector(int seconds, const char* success_name)
      : LionSpawner(4), seconds_(seconds), success_name_(success_name) {}
  // The success operation: false when the attempt is already lost.
  bool may_succeed() const;

  template <class D>
  static void describe_director(Describe<D>& d, const char* panel_name) {
    d.template field<SceneObject*>("pausep", &D::pausep)
        .template field<SceneObject*>("pauseb", &D::pauseb)
        .template field<SceneObject*>("lion", &D::lion)
        .template field<SceneObject*>(panel_name, &D::sucs);
  }
  template <class D>
  static void describe_clock(Describe<D>& d) {
    d.schedules({"ins"});
    d.template field<int>("tim", &D::tim)
        .template field<UiText*>("txt", &D::txt)
        .template field<bool>("once", &D::once)
        .template method<void>("ins", &D::ins)
        .template method<void>("pause", &D::pause)
        .template method<void>("resume", &D::resume)
        .method("next", &D::next)
        .method("main", &D::main)
        .method("restart", &D::restart);
  }

 private:
  int seconds_;
  const char* success_name_;
};

}  // namespace veldt::game
