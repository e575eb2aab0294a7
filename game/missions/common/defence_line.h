#pragma once
// The line of defence of a survival mission: a trigger volume across the lions' way. A spawned
// lion (tag "ins") entering it loses the mission. Whether the failure freezes game time is the
// mission's: where it does not, the game runs on behind the panel, but the attempt stays lost
// and the director's timed success no longer runs.

#include "engine/core/component.h"
#include "engine/core/run_state.h"

namespace veldt::game {

class DefenceLine : public Component {
 public:
  SceneObject* failp = nullptr;

  // A lion has crossed the line since the mission's scene started; read by the directors.
  static bool crossed() { return crossed_; }

  void start() override;
  void on_trigger_enter(Collider& other) override;
  void fail();

 protected:
  explicit DefenceLine(bool freezes) : freezes_(freezes) {}

  template <class D>
  static void describe_line(Describe<D>& d) {
    d.schedules({"fail"});
    d.template field<SceneObject*>("failp", &D::failp).template method<void>("fail", &D::fail);
  }

 private:
  bool freezes_;
  inline static RunValue<bool> crossed_{"DefenceLine::crossed_", false};
};

}  // namespace veldt::game
