#pragma once
// An animal's or a person's animation state machine: named parameters (bools mostly, also
// floats, ints and triggers) drive transitions between the states of a controller loaded from
// content. The renderer poses the model from the current state and its time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_controller.h"
#include "engine/core/component.h"

namespace veldt {

class AnimatorRig : public Component {
  VELDT_COMPONENT(AnimatorRig)
 public:
  std::string controller;      // resource name of the controller, loaded when the rig wakes
  float speed = 1;             // playback speed; 0 holds the pose
  bool unscaled_time = false;  // advance on real time, so the rig plays while the game is frozen

  static void describe(Describe<AnimatorRig>& d);

  // Replaces the controller and enters its default state. A missing resource returns false
  // and keeps the current one; a malformed one is also logged.
  bool set_controller(std::string_view resource);
  const AnimController* controller_data() const { return controller_.get(); }

  // Parameters. Names the controller does not declare are kept (and logged once), so a script
  // and the dumps still see what was set.
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  void set_integer(std::string_view name, int value);
  int get_integer(std::string_view name) const;
  // A trigger stays set until a transition that tests it fires.
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);

  struct Parameter {
    std::string name;
    AnimParamType type;
    float value;
    // The value as a whole number: a float set on an int parameter saturates at the ends of
    // the int range (NaN reads 0) instead of converting out of range.
    int as_integer() const;
  };
  const std::vector<Parameter>& parameters() const { return parameters_; }

  // Jumps to a state at once, from its start.
  bool play(std::string_view state);

  // The current state: name ("" without a controller), playback seconds in it (speeds
  // applied), normalized time (playback seconds / clip length; keeps growing past 1), the
  // phase to pose (wrapped for loops, held at 1 otherwise) and the clock time it was entered
  // (on the clock the rig runs on).
  const std::string& state() const;
  bool in_state(std::string_view name) const { return state() == name; }
  float state_time() const { return state_time_; }
  float normalized_time() const;
  float phase() const;
  float state_enter_time() const { return enter_time_; }

  void awake() override;
  void late_update() override;

 private:
  Parameter* find(std::string_view name);
  const Parameter* find(std::string_view name) const;
  Parameter& slot(std::string_view name, AnimParamType type);
  bool holds(const AnimCondition& c) const;
  void take_transition();
  void enter(int state);
  float clock() const;

  std::shared_ptr<const AnimController> controller_;
  std::vector<Parameter> parameters_;
  // Where each of the controller's parameters is in `parameters_`: conditions, read at every
  // frame, go straight to their value.
  std::vector<size_t> controller_slots_;
  std::vector<std::string> reported_unknown_;
  int state_ = -1;
  float state_time_ = 0;
  float enter_time_ = 0;
};

}  // namespace veldt
