#pragma once
// The chases of cutscene2 to cutscene4: three lions, two prey of one kind and the prey's sound.
// Only the names of the prey fields, the lions' pose and run parameters and whether the
// opening resets the time scale tell them apart.

#include <array>

#include "engine/anim/animator_rig.h"
#include "game/missions/openings/chase_opening.h"

namespace veldt::game {

class ThreeLionChase : public ChaseOpening {
 public:
  SceneObject* lion1 = nullptr;
  SceneObject* lion2 = nullptr;
  SceneObject* lion3 = nullptr;
  SceneObject* camera1 = nullptr;
  SceneObject* camera2 = nullptr;
  SceneObject* camera3 = nullptr;
  SceneObject* target = nullptr;
  SceneObject* prey1 = nullptr;
  SceneObject* prey2 = nullptr;
  float speed = 0;
  AnimatorRig* move = nullptr;
  AnimatorRig* lionmove1 = nullptr;
  AnimatorRig* lionmove2 = nullptr;
  AnimatorRig* lionmove3 = nullptr;
  SceneObject* prey_sound = nullptr;

 protected:
  // Per lion: the parameter cleared and the run parameter set each frame.
  struct Poses {
    const char* pose;
    const char* run;
  };
  explicit ThreeLionChase(std::array<Poses, 3> poses, bool resets_time_scale = false)
      : poses_(poses), resets_time_scale_(resets_time_scale) {}

  // The scene's field names: the prey's are the script's own.
  template <class T>
  static void describe_chase(Describe<T>& d, const char* prey1, const char* prey2,
                             const char* prey_sound) {
    d.template field<SceneObject*>("lion1", &T::lion1)
        .template field<SceneObject*>("lion2", &T::lion2)
        .template field<SceneObject*>("lion3", &T::lion3)
        .template field<SceneObject*>("camera1", &T::camera1)
        .template field<SceneObject*>("camera2", &T::camera2)
        .template field<SceneObject*>("camera3", &T::camera3)
        .template field<SceneObject*>("target", &T::target)
        .template field<SceneObject*>(prey1, &T::prey1)
        .template field<SceneObject*>(prey2, &T::prey2)
        .template field<float>("speed", &T::speed)
        .template field<AnimatorRig*>("move", &T::move)
        .template field<AnimatorRig*>("lionmove1", &T::lionmove1)
        .template field<AnimatorRig*>("lionmove2", &T::lionmove2)
        .template field<AnimatorRig*>("lionmove3", &T::lionmove3)
        .template field<SceneObject*>(prey_sound, &T::prey_sound);
    describe_steps(d, true);
  }

  Cast cast() const override;
  bool resets_time_scale() const override { return resets_time_scale_; }

 private:
  std::array<Poses, 3> poses_;
  bool resets_time_scale_;
};

}  // namespace veldt::game
