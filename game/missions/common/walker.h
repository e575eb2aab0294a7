#pragma once
// The shared core of the wounded-game walkers: each walks from where the scene puts it toward a
// goal, flinches when a bullet strikes it and runs on, and dies after a fixed number of hits.
// The members differ in their gait (data) and in what reaching the goal and dying do.

#include "engine/anim/animator_rig.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace veldt::game {

struct Gait {
  float walk_pace = 2;     // units per game second before the first "run"
  float run_pace = 3;      // after it
  bool faces_goal = true;  // turns to face the goal while walking
  int hits_to_kill = 2;
  float run_delay = 0.5f;  // from a hit to the run pose
};

class Walker : public Component {
 public:
  SceneObject* goal = nullptr;  // "target" or "target1" in the scenes
  AnimatorRig* l3 = nullptr;
  int count = 0;  // hits taken
  bool isrun = false;
  bool isdead = false;

  const Gait& gait() const { return gait_; }

  // Engine entry: the walk and the arrival test.
  void update() override;

  // One hit: the flinch, the run after `run_delay` and, at the killing hit, the death 0.5 s later.
  virtual void gethit1();
  void run();
  virtual void dead() = 0;

 protected:
  explicit Walker(Gait gait) : gait_(gait) {}

  // Walking again, unhurt.
  void reset();
  // Toward the goal at the walking or the running pace, while alive.
  void walk();
  bool at_goal() const;
  // What standing on the goal does, on every frame the walker stands there.
  virtual void reach_goal() {}
  void pose(bool walk, bool hit, bool run, bool death);
  // The death pose at a playback speed.
  void fall(float speed);

 private:
  Gait gait_;
};

// The core fields and methods, under the names a member's scenes use.
template <class T>
void describe_walker(Describe<T>& d, const char* goal_name, const char* count_name) {
  d.schedules({"dead", "run"});
  d.field(goal_name, &Walker::goal)
      .field("l3", &Walker::l3)
      .field(count_name, &Walker::count)
      .field("isdead", &Walker::isdead)
      .method("gethit1", &Walker::gethit1)
      .method("run", &Walker::run)
      .method("dead", &Walker::dead);
}

}  // namespace veldt::game
