/*
 * Turns the JSON text of an animation controller into checked data in which parameters and states
 * are referred to by index. Parameters are read first, then states, then transitions, because a
 * transition names entries of the two earlier lists. The reading helpers throw at the first
 * problem, with its place in the JSON, and parse_anim_controller turns that into an error string.
 * load_anim_controller puts a file lookup and a cache in front of it.
 */
#include "engine/anim/anim_controller.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "engine/res/resources.h"
#include "engine/scene/json_parse.h"
#include "engine/scene/json_values.h"

namespace veldt {

namespace {

using nlohmann::json;

// Has its own type so that parse_anim_controller can catch bad content without also catching
// unrelated runtime errors.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `where` is a path into the document, such as "/states/2/loop"; the root is passed as an empty
// string and printed as "/". Being noreturn lets param_type end in a call to it without returning
// a value.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw ParseError((where.empty() ? std::string("/") : where) + ": " + what);
}

// The reference points into `obj`, so it lives only as long as the parsed document. Callers check
// for an object first: find on another kind of JSON value finds nothing, and the message would
// then blame a missing key.
const json& member(const json& obj, const char* key, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) fail(where, std::string("missing \"") + key + "\"");
  return *it;
}

std::string text_of(const json& v, const std::string& where) {
  if (!v.is_string()) fail(where, "expected a string");
  return v.get<std::string>();
}

// Handed to the shared number converters, so that a problem they report through it becomes a
// ParseError like the rest.
const FailAt kFail = [](const std::string& where, const std::string& what) { fail(where, what); };

// Finite and within a float's range, as every number of a scene file.
float number_of(const json& v, const std::string& where) {
  if (!v.is_number()) fail(where, "expected a number");
  return json_to_float(v, where, kFail);
}

bool flag_of(const json& v, const std::string& where) {
  if (!v.is_boolean()) fail(where, "expected true or false");
  return v.get<bool>();
}

const json& array_of(const json& v, const std::string& where) {
  if (!v.is_array()) fail(where, "expected an array");
  return v;
}

AnimParamType param_type(const std::string& name, const std::string& where) {
  if (name == "bool") return AnimParamType::Bool;
  if (name == "float") return AnimParamType::Float;
  if (name == "int") return AnimParamType::Int;
  if (name == "trigger") return AnimParamType::Trigger;
  fail(where, "unknown parameter type \"" + name + "\" (bool, float, int or trigger)");
}

// Optional keys that are absent keep the defaults of AnimState: a looping clip of one second at
// speed 1, with no scale curve.
AnimState parse_state(const json& s, const std::string& where) {
  if (!s.is_object()) fail(where, "expected an object");
  AnimState state;
  state.name = text_of(member(s, "name", where), where + "/name");
  if (s.contains("length")) state.length = number_of(s["length"], where + "/length");
  // The length is the divisor in AnimatorRig::normalized_time, so zero must not get through.
  if (state.length <= 0) fail(where + "/length", "must be above 0");
  if (s.contains("loop")) state.loop = flag_of(s["loop"], where + "/loop");
  if (s.contains("speed")) state.speed = number_of(s["speed"], where + "/speed");
  if (s.contains("scale")) {
    const json& keys = array_of(s["scale"], where + "/scale");
    for (size_t i = 0; i < keys.size(); ++i) {
      std::string at = where + "/scale/" + std::to_string(i);
      const json& k = keys[i];
      if (!k.is_object()) fail(at, "expected an object with \"t\" and \"value\"");
      AnimScaleKey key;
      key.t = number_of(member(k, "t", at), at + "/t");
      const json& v = member(k, "value", at);
      if (!v.is_array() || v.size() != 3) fail(at + "/value", "expected [x, y, z]");
      key.value = {number_of(v[0], at + "/value/0"), number_of(v[1], at + "/value/1"),
                   number_of(v[2], at + "/value/2")};
      // sample_scale walks the keys forward and relies on this order. Equal times are allowed and
      // make a step: with two keys at 0.5, the first gives the value at 0.5 and the second the
      // start of what follows.
      if (!state.scale.empty() && key.t < state.scale.back().t)
        fail(at + "/t", "keys must be in time order");
      state.scale.push_back(key);
    }
  }
  return state;
}

// The controller's parameters and states by name while it is read: a file of many of each is
// read in linear time.
struct Names {
  std::unordered_map<std::string, size_t> parameters, states;
};

// Resolves the parameter's name to its index and checks that the test suits its type. One
// condition holds one test: "is" is looked for first, then the comparisons in the order of
// kCompare, and the first one present is used. A range such as 2 to 5 therefore takes two
// conditions, one with "greater" and one with "less".
AnimCondition parse_condition(const json& c, const AnimController& ctl, const Names& names,
                              const std::string& where) {
  if (!c.is_object()) fail(where, "expected an object");
  AnimCondition cond;
  cond.param = text_of(member(c, "param", where), where + "/param");
  auto known = names.parameters.find(cond.param);
  if (known == names.parameters.end()) fail(where + "/param", "no parameter \"" + cond.param + "\"");
  cond.param_index = int(known->second);
  // Points into the controller's vector, which is complete by the time transitions are read and
  // does not grow during this call.
  const AnimParam* p = &ctl.parameters[known->second];
  bool flag = p->type == AnimParamType::Bool || p->type == AnimParamType::Trigger;
  if (c.contains("is")) {
    if (!flag) fail(where + "/is", "\"is\" tests a bool or trigger parameter");
    cond.op =
        flag_of(c["is"], where + "/is") ? AnimCondition::Op::IsTrue : AnimCondition::Op::IsFalse;
    return cond;
  }
  static const std::pair<const char*, AnimCondition::Op> kCompare[] = {
      {"greater", AnimCondition::Op::Greater},
      {"less", AnimCondition::Op::Less},
      {"equals", AnimCondition::Op::Equals},
      {"not_equal", AnimCondition::Op::NotEqual}};
  for (auto [key, op] : kCompare) {
    if (!c.contains(key)) continue;
    if (flag) fail(where + "/" + key, "compare a float or int parameter; use \"is\" for bools");
    cond.op = op;
    cond.value = number_of(c[key], where + "/" + key);
    return cond;
  }
  if (!flag) fail(where, "a float or int parameter needs greater, less, equals or not_equal");
  cond.op = AnimCondition::Op::IsTrue;  // a bare trigger or bool: set
  return cond;
}

// Returns the index of a state, or -1 for "any" where `allow_any` is set. That word is tested
// before the lookup, so as a source it means any state even if a state bears that name; elsewhere
// it is an ordinary name.
int state_ref(const json& v, const Names& names, bool allow_any, const std::string& where) {
  std::string name = text_of(v, where);
  if (allow_any && name == "any") return -1;
  auto known = names.states.find(name);
  if (known == names.states.end()) fail(where, "no state \"" + name + "\"");
  return int(known->second);
}

// Builds the whole controller or throws. At the end the transitions are regrouped without
// disturbing file order inside each group: sources 0, any, 2, any come out as any, any, 0, 2.
AnimController parse(const json& root) {
  if (!root.is_object()) fail("", "expected an object");
  AnimController ctl;
  Names names;
  if (root.contains("parameters")) {
    const json& params = array_of(root["parameters"], "/parameters");
    for (size_t i = 0; i < params.size(); ++i) {
      std::string at = "/parameters/" + std::to_string(i);
      const json& p = params[i];
      if (!p.is_object()) fail(at, "expected an object");
      AnimParam param;
      param.name = text_of(member(p, "name", at), at + "/name");
      // emplace leaves an existing entry alone and reports false, which exposes a duplicate. The
      // stored `i` is also the position in ctl.parameters, since each pass that gets through adds
      // exactly one parameter.
      if (!names.parameters.emplace(param.name, i).second)
        fail(at + "/name", "parameter \"" + param.name + "\" twice");
      if (p.contains("type"))
        param.type = param_type(text_of(p["type"], at + "/type"), at + "/type");
      // Read after the type, because an int's default takes a different conversion. A JSON boolean
      // is accepted whatever the type and stored as 1 or 0.
      if (p.contains("default")) {
        const json& d = p["default"];
        if (d.is_boolean())
          param.default_value = d.get<bool>() ? 1.0f : 0.0f;
        else if (param.type == AnimParamType::Int)
          // Every int a float holds exactly, so the value reads back as it was written.
          param.default_value = float(json_to_int(d, at + "/default", kFail));
        else
          param.default_value = number_of(d, at + "/default");
      }
      ctl.parameters.push_back(std::move(param));
    }
  }
  const json& states = array_of(member(root, "states", ""), "/states");
  // The default state is index 0 unless the file names another, so there must be a state for that
  // index to refer to.
  if (states.empty()) fail("/states", "a controller needs at least one state");
  for (size_t i = 0; i < states.size(); ++i) {
    std::string at = "/states/" + std::to_string(i);
    AnimState s = parse_state(states[i], at);
    if (!names.states.emplace(s.name, i).second) fail(at + "/name", "state \"" + s.name + "\" twice");
    ctl.states.push_back(std::move(s));
  }
  if (root.contains("default_state"))
    ctl.default_state = state_ref(root["default_state"], names, false, "/default_state");
  if (root.contains("transitions")) {
    const json& list = array_of(root["transitions"], "/transitions");
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = "/transitions/" + std::to_string(i);
      const json& t = list[i];
      if (!t.is_object()) fail(at, "expected an object");
      AnimTransition tr;
      tr.from = state_ref(member(t, "from", at), names, true, at + "/from");
      tr.to = state_ref(member(t, "to", at), names, false, at + "/to");
      if (t.contains("when")) {
        const json& when = array_of(t["when"], at + "/when");
        for (size_t k = 0; k < when.size(); ++k)
          tr.conditions.push_back(parse_condition(when[k], ctl, names, at + "/when/" + std::to_string(k)));
      }
      if (t.contains("exit_time")) tr.exit_time = number_of(t["exit_time"], at + "/exit_time");
      if (t.contains("to_self")) tr.to_self = flag_of(t["to_self"], at + "/to_self");
      // A negative exit time means none, even when the file spells it out. With no conditions
      // either, nothing would hold the transition back and it would fire as soon as it was tried
      // from its source state.
      if (tr.conditions.empty() && tr.exit_time < 0)
        fail(at, "a transition needs conditions (\"when\") or an \"exit_time\"");
      ctl.transitions.push_back(std::move(tr));
    }
  }
  // Any-state transitions take precedence, as they do in the running rig.
  std::stable_partition(ctl.transitions.begin(), ctl.transitions.end(),
                        [](const AnimTransition& t) { return t.from < 0; });
  return ctl;
}

}  // namespace

// Interpolates linearly between the two keys around `t`. For a looping state with keys of 1 at
// time 0 and 2 at time 0.5, `t` = 1.25 wraps to 0.25, halfway between them, and gives 1.5.
Vec3 AnimState::sample_scale(float t) const {
  if (scale.empty()) return Vec3::one();
  // Subtracting the floor also brings negative times into range: -0.25 becomes 0.75. A whole
  // number wraps to 0, so a loop shows its start there and not its end.
  if (loop) t -= std::floor(t);
  if (t <= scale.front().t) return scale.front().value;
  for (size_t i = 1; i < scale.size(); ++i) {
    const AnimScaleKey& a = scale[i - 1];
    const AnimScaleKey& b = scale[i];
    // The first segment ending at or after `t` is the one that holds it. The returns before this
    // leave `t` beyond a.t, so the fraction is above 0 and at most 1.
    if (t <= b.t)
      return b.t > a.t ? veldt::lerp(a.value, b.value, (t - a.t) / (b.t - a.t)) : b.value;
  }
  return scale.back().value;
}

// A linear search that returns -1 for an unknown name. Parsed controllers have unique state names,
// so the first match is the only one.
int AnimController::state_index(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return int(i);
  return -1;
}

// The pointer refers to an element of `parameters` and is valid only while that vector is
// unchanged; null means the name is not declared.
const AnimParam* AnimController::parameter(std::string_view param) const {
  for (const auto& p : parameters)
    if (p.name == param) return &p;
  return nullptr;
}

std::shared_ptr<AnimController> parse_anim_controller(std::string_view text,
                                                      std::string_view source, std::string& error) {
  error.clear();
  JsonParse parsed = parse_json(text);
  if (!parsed.error.empty()) {
    error = std::string(source) + ": " + parsed.error;
    return nullptr;
  }
  try {
    auto ctl = std::make_shared<AnimController>(parse(parsed.value));
    ctl->name = std::string(source);
    return ctl;
  } catch (const ParseError& e) {
    error = std::string(source) + ": " + e.what();
  } catch (const nlohmann::json::exception& e) {
    // Exceptions from the JSON library itself are reported the same way, so they do not escape to
    // the caller.
    error = std::string(source) + ": " + e.what();
  }
  return nullptr;
}

std::shared_ptr<const AnimController> load_anim_controller(std::string_view resource,
                                                           std::string& error) {
  error.clear();
  auto path = resources().find(resource, {".json"});
  // The error is still empty here, which is how callers tell a missing resource from a malformed
  // one.
  if (!path) return nullptr;
  // Rigs of the same kind share one parsed controller; the cache is keyed by file.
  static std::map<std::string, std::shared_ptr<const AnimController>> cache;
  std::string key = path->string();
  // A hit returns the same object to every rig, which is why it is handed out as const.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto text = read_file(*path);
  if (!text) {
    error = key + ": cannot be read";
    return nullptr;
  }
  auto ctl = parse_anim_controller(*text, key, error);
  if (!ctl) return nullptr;
  // Parsing used the file path as the name so that errors point to the file; from here on the
  // controller goes by its resource name.
  ctl->name = std::string(resource);
  // Only successes are stored. A file that failed is read again at the next request, while a
  // stored one is not reread.
  cache[key] = ctl;
  return ctl;
}

}  // namespace veldt
