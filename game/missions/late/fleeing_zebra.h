#pragma once
// The zebra of a chase mission: it flees along its waypoints for the first 30 game seconds of
// the scene, stands still during the 31st, and then the mission fails. Shooting it fails the
// mission a second later. Each mission's zebra class adds its own "fail" and class-wide flag.

#include "engine/core/component.h"
#include "game/missions/common/mission_steps.h"
#include "game/missions/late/waypoint_walk.h"

namespace veldt {
class AnimatorRig;
class UiText;
}  // namespace veldt

namespace veldt::game {

class FleeingZebra : public Component, public WaypointWalk {
 public:
  AnimatorRig* z = nullptr;
  UiText* time = nullptr;
  int timez = 30;
  bool stop = false;
  SceneObject* failp = nullptr;
  bool isdead = false;

  void update() override;
  void gethit1();

 protected:
  void reset_zebra();
  // Mission 7's zebra loses the mission when it reaches the end of its path.
  virtual bool fails_at_path_end() const = 0;

  template <class D>
  static void describe_zebra(Describe<D>& d) {
    d.template field<AnimatorRig*>("z", &D::z).template field<std::vector<SceneObject*>>(
        "target", &D::target);
    d.template field<UiText*>("time", &D::time);
    describe_flags(d);
    d.template field<int>("timez", &D::timez)
        .template field<bool>("stop", &D::stop)
        .template field<SceneObject*>("failp", &D::failp);
  }
  template <class D>
  static void describe_zebra_end(Describe<D>& d) {
    d.schedules({"fail"});
    d.template field<bool>("isdead", &D::isdead)
        .template method<void>("gethit1", &D::gethit1)
        .method("fail", &D::fail);
  }
};

}  // namespace veldt::game
