/*
 * Runs one object's animation state machine over a controller that may be shared with other rigs.
 * Setters only store parameter values; late_update then advances the time, takes at most one
 * transition and applies the state's scale curve. The rig keeps its own parameter list, and
 * set_controller maps the controller's parameters onto it, so values may be set before a
 * controller exists. Until one is set, state_ is -1 and the update does nothing.
 */
#include "engine/anim/animator_rig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/res/log.h"

namespace veldt {

void AnimatorRig::describe(Describe<AnimatorRig>& d) {
  d.field("controller", &AnimatorRig::controller)
      .field("speed", &AnimatorRig::speed)
      .field("unscaled_time", &AnimatorRig::unscaled_time)
      .method("play", &AnimatorRig::play);
}

void AnimatorRig::awake() {
  // A controller already set by a script is kept, since loading again would restart its default
  // state.
  if (controller.empty() || controller_) return;
  if (!set_controller(controller))
    log_line("AnimatorRig on " + object().path() + ": no controller \"" + controller +
             "\" among the resources");
}

// Loading finishes before any member changes, so a failure leaves the current controller, state
// and parameters as they were.
bool AnimatorRig::set_controller(std::string_view resource) {
  std::string error;
  auto loaded = load_anim_controller(resource, error);
  if (!loaded) {
    if (!error.empty()) log_line("AnimatorRig on " + object().path() + ": " + error);
    return false;
  }
  // From awake, `resource` is a view of this very string; it is copied first and not read
  // afterwards.
  controller = std::string(resource);
  controller_ = std::move(loaded);
  // Values a script set before the controller arrived win over the controller's defaults.
  controller_slots_.clear();
  // Slots are indices because parameters_ may reallocate as it grows. If a script has already set
  // "speed" and the controller declares "run" and then "speed", "run" is appended at 1 and the
  // slots are 1, 0. An existing entry keeps its value but takes the declared type.
  for (const auto& p : controller_->parameters) {
    if (Parameter* have = find(p.name)) {
      have->type = p.type;
      controller_slots_.push_back(size_t(have - parameters_.data()));
    } else {
      controller_slots_.push_back(parameters_.size());
      parameters_.push_back({p.name, p.type, p.default_value});
    }
  }
  reported_unknown_.clear();
  enter(controller_->default_state);
  return true;
}

AnimatorRig::Parameter* AnimatorRig::find(std::string_view name) {
  for (auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

const AnimatorRig::Parameter* AnimatorRig::find(std::string_view name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

// Finds the parameter or adds it with value 0. `type` matters only for a new entry, so setting a
// float on a declared int leaves it an int. Before a controller is set nothing is logged, as one
// may still declare the name. The reference holds until the list next grows.
AnimatorRig::Parameter& AnimatorRig::slot(std::string_view name, AnimParamType type) {
  if (Parameter* p = find(name)) return *p;
  if (controller_ && std::find(reported_unknown_.begin(), reported_unknown_.end(), name) ==
                         reported_unknown_.end()) {
    reported_unknown_.emplace_back(name);
    log_line("AnimatorRig on " + object().path() + ": controller \"" + controller_->name +
             "\" has no parameter \"" + std::string(name) + "\"");
  }
  parameters_.push_back({std::string(name), type, 0});
  return parameters_.back();
}

void AnimatorRig::set_bool(std::string_view name, bool value) {
  slot(name, AnimParamType::Bool).value = value ? 1.0f : 0.0f;
}
bool AnimatorRig::get_bool(std::string_view name) const {
  const Parameter* p = find(name);
  return p && p->value != 0;
}
void AnimatorRig::set_float(std::string_view name, float value) {
  slot(name, AnimParamType::Float).value = value;
}
float AnimatorRig::get_float(std::string_view name) const {
  const Parameter* p = find(name);
  return p ? p->value : 0;
}
void AnimatorRig::set_integer(std::string_view name, int value) {
  // A float holds whole numbers exactly up to 2^24; beyond that they may round, as 16777217 does
  // to 16777216.
  slot(name, AnimParamType::Int).value = float(value);
}
int AnimatorRig::get_integer(std::string_view name) const {
  const Parameter* p = find(name);
  return p ? p->as_integer() : 0;
}

// The largest int is not itself a float, so the upper test uses 2^31. Values inside the range lose
// their fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
int AnimatorRig::Parameter::as_integer() const {
  constexpr float kEnd = 2147483648.0f;  // 2^31, exactly a float
  if (std::isnan(value)) return 0;
  if (value >= kEnd) return std::numeric_limits<int>::max();
  if (value <= -kEnd) return std::numeric_limits<int>::min();
  return int(value);
}
void AnimatorRig::set_trigger(std::string_view name) {
  slot(name, AnimParamType::Trigger).value = 1;
}
void AnimatorRig::reset_trigger(std::string_view name) {
  // Uses find and not slot, so resetting an unknown name neither adds nor logs it.
  if (Parameter* p = find(name)) p->value = 0;
}

// Ignores transitions and their conditions, and restarts the state if it is already the current
// one.
bool AnimatorRig::play(std::string_view state) {
  int i = controller_ ? controller_->state_index(state) : -1;
  if (i < 0) return false;
  enter(i);
  return true;
}

const std::string& AnimatorRig::state() const {
  static const std::string kNone;
  return state_ >= 0 ? controller_->states[state_].name : kNone;
}

float AnimatorRig::normalized_time() const {
  return state_ >= 0 ? state_time_ / controller_->states[state_].length : 0;
}

// At normalized time 2.25 a looping state gives 0.25 and any other gives 1.
float AnimatorRig::phase() const {
  float t = normalized_time();
  if (state_ >= 0 && controller_->states[state_].loop) return t - std::floor(t);
  return std::min(t, 1.0f);
}

// Must match the choice of delta in late_update, so that the entry time and the playback time
// follow the same clock.
float AnimatorRig::clock() const {
  return unscaled_time ? world().time().real() : world().time().game();
}

void AnimatorRig::enter(int state) {
  state_ = state;
  state_time_ = 0;
  enter_time_ = clock();
}

bool AnimatorRig::holds(const AnimCondition& c) const {
  // Two steps of indexing: the condition's index among the controller's parameters, then that
  // parameter's slot in this rig.
  const float v = parameters_[controller_slots_[size_t(c.param_index)]].value;
  switch (c.op) {
    case AnimCondition::Op::IsTrue:
      return v != 0;
    case AnimCondition::Op::IsFalse:
      return v == 0;
    case AnimCondition::Op::Greater:
      return v > c.value;
    case AnimCondition::Op::Less:
      return v < c.value;
    case AnimCondition::Op::Equals:
      return v == c.value;
    case AnimCondition::Op::NotEqual:
      return v != c.value;
  }
  return false;
}

void AnimatorRig::take_transition() {
  for (const auto& t : controller_->transitions) {
    // A transition with a fixed source needs that state to be current. An any-state one is skipped
    // when it leads to the current state, unless to_self is set; otherwise a bool left on would
    // restart the state at every frame.
    if (t.from >= 0 ? t.from != state_ : (t.to == state_ && !t.to_self)) continue;
    // Normalized time is not wrapped, so an exit time of 1.5 on a 2 second clip is reached after 3
    // seconds of playback, even in a loop.
    if (t.exit_time >= 0 && normalized_time() < t.exit_time) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const AnimCondition& c) { return holds(c); }))
      continue;
    // Triggers are cleared only once all conditions hold, so one whose transition is still blocked
    // by another condition stays set for a later frame.
    for (const auto& c : t.conditions) {
      const AnimParam* declared = controller_->parameter(c.param);
      if (declared && declared->type == AnimParamType::Trigger) reset_trigger(c.param);
    }
    enter(t.to);
    return;  // one transition per frame
  }
}

// After every script's update, so parameters set this frame take effect this frame whatever
// the order of the components.
void AnimatorRig::late_update() {
  if (state_ < 0) return;
  const Time& time = world().time();
  float dt = unscaled_time ? time.unscaled_delta : time.delta_time();
  // Time advances before transitions are tried, so an exit time reached in this frame counts in
  // this frame.
  state_time_ += dt * speed * controller_->states[state_].speed;
  take_transition();
  // Looked up again because the transition may have changed the state; the new state's scale at
  // time 0 is then applied in the same frame.
  const AnimState& s = controller_->states[state_];
  if (!s.scale.empty()) object().set_local_scale(s.sample_scale(normalized_time()));
}

}  // namespace veldt
