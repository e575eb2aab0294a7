#pragma once
// The three-camera chase that cutscene1 to cutscene4 share: the prey alone (camera 1), the
// lions (camera 2, at 5 s), then the lions running at the target while the prey runs (camera 3,
// at 7 s). Each script names its own fields; this base runs the steps on what cast() gives.

#include <vector>

#include "engine/core/component.h"

namespace veldt {
class AnimatorRig;
}

namespace veldt::game {

class ChaseOpening : public Component {
 public:
  void start() override;
  void update() override;
  void cam2();
  void cam3();
  void lionmover();
  void lionmover2();
  void lionmover3();

 protected:
  // One lion: its object, its rig, the parameter cleared and the run parameter set each frame.
  struct Lion {
    SceneObject* object;
    AnimatorRig* rig;
    const char* pose;
    const char* run;
  };
  struct Cast {
    SceneObject* prey1;
    SceneObject* prey2;
    SceneObject* prey_sound;
    SceneObject* target;
    SceneObject* cameras[3];
    AnimatorRig* prey_rig;
    std::vector<Lion> lions;
    float speed;
  };
  virtual Cast cast() const = 0;
  virtual bool resets_time_scale() const { return false; }

  // The delayed-call entries every chase script describes (lionmover3 only with three lions).
  template <class T>
  static void describe_steps(Describe<T>& d, bool three_lions) {
    d.schedules({"cam2", "cam3", "lionmover", "lionmover2"});
    if (three_lions) d.schedules({"lionmover3"});
    d.method("cam2", &ChaseOpening::cam2)
        .method("cam3", &ChaseOpening::cam3)
        .method("lionmover", &ChaseOpening::lionmover)
        .method("lionmover2", &ChaseOpening::lionmover2);
    if (three_lions) d.method("lionmover3", &ChaseOpening::lionmover3);
  }

 private:
  void run_lion(size_t index, const char* method);

  Cast cast_{};  // read once at start: update and each lion's step run every frame
};

}  // namespace veldt::game
