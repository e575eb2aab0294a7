#pragma once
// An animation controller as content describes it: parameters, states (name, clip length, loop
// flag, optional scale keyframes) and the transitions between them. AnimatorRig runs one;
// docs/ui-and-anim.md has the file format.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace veldt {

enum class AnimParamType { Bool, Float, Int, Trigger };

struct AnimParam {
  std::string name;
  AnimParamType type = AnimParamType::Bool;
  float default_value = 0;  // bools and triggers: 0 or 1
};

struct AnimCondition {
  enum class Op { IsTrue, IsFalse, Greater, Less, Equals, NotEqual };
  std::string param;
  int param_index = 0;  // of `param` among the controller's parameters
  Op op = Op::IsTrue;
  float value = 0;
};

// A key of a state's scale curve: `t` in normalized time of the state (0 to 1).
struct AnimScaleKey {
  float t = 0;
  Vec3 value = Vec3::one();
};

struct AnimState {
  std::string name;
  float length = 1;  // seconds of the clip at speed 1
  bool loop = true;
  float speed = 1;
  std::vector<AnimScaleKey> scale;  // empty: the state leaves the object's scale alone

  // Scale at normalized time `t` (wrapped when looping, held at the ends otherwise).
  Vec3 sample_scale(float t) const;
};

struct AnimTransition {
  int from = -1;  // a state index, or -1 for any state
  int to = 0;
  std::vector<AnimCondition> conditions;  // all must hold
  float exit_time = -1;  // normalized time the source state must have reached; < 0: none
  bool to_self = false;  // an any-state transition may re-enter the state it leads to
};

struct AnimController {
  std::string name;
  std::vector<AnimParam> parameters;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;  // any-state ones are tried first, each in file order
  int default_state = 0;

  int state_index(std::string_view state) const;
  const AnimParam* parameter(std::string_view param) const;
};

// Parses a controller named `source`; on failure returns null and sets `error` (source, JSON
// location, problem).
std::shared_ptr<AnimController> parse_anim_controller(std::string_view text,
                                                      std::string_view source, std::string& error);

// Loads a controller by resource name ("My/Animations/Controller/ButtonScale" is
// res/My/Animations/Controller/ButtonScale.json). Parsed files are shared. A missing resource
// returns null with an empty `error`; a malformed one returns null with the error set.
std::shared_ptr<const AnimController> load_anim_controller(std::string_view resource,
                                                           std::string& error);

}  // namespace veldt
