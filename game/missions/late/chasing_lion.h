#pragma once
// The lion of a chase mission: it runs after the zebra along its own waypoints, sprinting on
// two legs, and takes several hits to die. A hit does not slow it: it flinches and runs on,
// and only stops once dead. Each mission's lion class adds its hit rule and its success.

#include "engine/core/component.h"
#include "game/missions/common/mission_steps.h"
#include "game/missions/late/waypoint_walk.h"

namespace veldt {
class AnimatorRig;
}

namespace veldt::game {

class ChasingLion : public Component, public WaypointWalk {
 public:
  AnimatorRig* l = nullptr;
  int count = 0;
  bool isdead = false;

  void update() override;
  void run();
  void dead();

 protected:
  void reset_lion();
  void set_pose(bool gethit, bool run, bool death);
  // After the walk, in the same frame (mission 7's lunge at the zebra).
  virtual void after_walk() {}

  template <class D>
  static void describe_lion(Describe<D>& d) {
    d.template field<AnimatorRig*>("l", &D::l).template field<std::vector<SceneObject*>>(
        "target", &D::target);
    describe_flags(d);
    d.template field<int>("count", &D::count).template field<bool>("isdead", &D::isdead);
  }
  template <class D>
  static void describe_lion_calls(Describe<D>& d) {
    d.schedules({"dead", "run", "success"});
    d.method("gethit1", &D::gethit1)
        .template method<void>("run", &D::run)
        .template method<void>("dead", &D::dead)
        .method("success", &D::success);
  }
};

}  // namespace veldt::game
