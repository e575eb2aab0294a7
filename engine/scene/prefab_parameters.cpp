/*
 * Replaces parameter references throughout a parsed prefab before any object is built from it. The
 * declarations are read and checked first, then the use's values are checked against them, and at
 * the end a Values object walks the JSON and swaps in the results. Its get and substitute call
 * each other, since a default may itself contain references. The two failure callbacks keep
 * mistakes in the use apart from mistakes in the prefab.
 */
#include "engine/scene/prefab_parameters.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/scene/json_pointer.h"

namespace veldt {

using json = nlohmann::json;

namespace {

bool valid_parameter_name(const std::string& name) {
  // An empty name or one over 64 characters is refused; the cast below matters because isalnum is
  // undefined for negative char values.
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// The parameters' values: a use's as given, a default with its own references substituted
// (a default may name other parameters, "$director"), each worked out once.
class Values {
 public:
  Values(const std::map<std::string, json>& defaults, const json& with, const FailAt& fail)
      : defaults_(defaults), with_(with), fail_(fail) {}

  const json& get(const std::string& name, const std::string& where) {
    // A value given by the use wins and is returned as it stands, so a "$" inside it is not
    // substituted again.
    if (with_.is_object() && with_.contains(name)) return with_[name];
    if (auto done = resolved_.find(name); done != resolved_.end()) return done->second;
    auto fallback = defaults_.find(name);
    if (fallback == defaults_.end()) fail_(where, "no parameter \"" + name + "\" in this prefab");
    // With a = "$b" and b = "$a", working out a asks for b, which asks for a while a is still in
    // the set; the failed insert ends what would be endless recursion.
    if (!in_progress_.insert(name).second) fail_(where, "defaults name each other in a circle");
    json value = fallback->second;
    substitute(value, at("/parameters", name));
    in_progress_.erase(name);
    return resolved_[name] = std::move(value);
  }

  // Replaces "$NAME" by the value, "${NAME}" inside a text by the value's text, "$$" by "$".
  void substitute(json& node, const std::string& where) {
    if (node.is_object()) {
      for (auto& [key, value] : node.items()) substitute(value, at(where, key));
    } else if (node.is_array()) {
      for (size_t i = 0; i < node.size(); ++i) substitute(node[i], at(where, i));
    } else if (node.is_string()) {
      const std::string s = node.get<std::string>();
      // A string that is one whole reference takes the value with its JSON type: "$count" with 3
      // becomes the number 3, not "3". A lone "$" fails the size test and is rejected by
      // interpolate.
      if (s.size() > 1 && s[0] == '$' && s[1] != '$' && s[1] != '{') {
        node = get(s.substr(1), where);
        return;
      }
      if (s.find('$') != std::string::npos) node = interpolate(s, where);
    }
  }

 private:
  std::string interpolate(const std::string& s, const std::string& where) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '$') {
        out += s[i];
      } else if (s.compare(i, 2, "$$") == 0) {
        out += '$';
        ++i;
      } else if (size_t close = s.find('}', i); s.compare(i, 2, "${") == 0 && close != s.npos) {
        // For "door_${n}" the "$" is at 5 and the brace closes at 8, so the name is one character
        // from 7; setting i to 8 resumes after the brace.
        const json& v = get(s.substr(i + 2, close - i - 2), where);
        if (v.is_string())
          out += v.get<std::string>();
        else if (v.is_number_integer())
          out += std::to_string(v.get<int64_t>());
        else
          fail_(where, "only a text or a whole number can stand inside a text");
        i = close;
      } else {
        fail_(where,
              "a \"$\" starts a parameter (\"$NAME\", \"${NAME}\"); write \"$$\" for the sign");
      }
    }
    return out;
  }

  const std::map<std::string, json>& defaults_;
  const json& with_;
  const FailAt& fail_;
  std::map<std::string, json> resolved_;
  std::set<std::string> in_progress_;
};

}  // namespace

void apply_prefab_parameters(json& prefab, const json& with, const std::string& prefab_name,
                             const std::string& use_where, const FailAt& fail_use,
                             const FailAt& fail_prefab) {
  std::map<std::string, json> defaults;
  if (prefab.is_object() && prefab.contains("parameters")) {
    const json& declared = prefab["parameters"];
    if (!declared.is_object())
      fail_prefab("/parameters", "expected an object of parameter names and defaults");
    for (auto& [name, fallback] : declared.items()) {
      if (!valid_parameter_name(name))
        fail_prefab(at("/parameters", name), "parameter names are letters, digits and _");
      defaults[name] = fallback;
    }
    // The key goes before the final substitution, as build_object would refuse it as unknown. The
    // names and defaults have been copied out by now.
    prefab.erase("parameters");
  }
  std::string with_where = at(use_where, "with");
  if (!with.is_null() && !with.is_object())
    fail_use(with_where, "expected an object of parameter values");
  if (prefab.is_object() && prefab.contains("required")) {
    const json& names = prefab["required"];
    if (!names.is_array()) fail_prefab("/required", "expected a list of parameter names");
    for (size_t i = 0; i < names.size(); ++i) {
      // A required name must also be declared under "parameters"; its default then never stands in
      // for a missing value, because the use has to give one.
      if (!names[i].is_string() || !defaults.count(names[i].get<std::string>()))
        fail_prefab(at("/required", i), "expected the name of a parameter of this prefab");
      if (!with.is_object() || !with.contains(names[i].get<std::string>()))
        fail_use(with.is_object() ? with_where : use_where, "prefab \"" + prefab_name +
                                                                "\" needs the parameter \"" +
                                                                names[i].get<std::string>() + "\"");
    }
    prefab.erase("required");
  }
  if (with.is_object())
    for (auto& [name, value] : with.items())
      if (!defaults.count(name))
        fail_use(at(with_where, name),
                 "prefab \"" + prefab_name + "\" has no parameter \"" + name + "\"");

  Values values(defaults, with, fail_prefab);
  // Works out defaults that the prefab never mentions too, so a circle or an unknown name among
  // them is reported at its declaration. A default replaced by the use is not evaluated.
  for (const auto& [name, fallback] : defaults) values.get(name, at("/parameters", name));
  values.substitute(prefab, "");
}

}  // namespace veldt
