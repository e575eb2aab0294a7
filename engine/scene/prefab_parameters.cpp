#include "engine/scene/prefab_parameters.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/scene/json_pointer.h"

namespace veldt {

using json = nlohmann::json;

namespace {

bool valid_parameter_name(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// The parameter a string names ("$director" names "director"); "" for any other string, and
// for "$$...", which is the text "$..." written out.
std::string reference_in(const json& v) {
  if (!v.is_string()) return "";
  const auto& s = v.get_ref<const std::string&>();
  return s.size() > 1 && s[0] == '$' && s[1] != '$' ? s.substr(1) : "";
}

void unescape(json& v) {
  if (v.is_string() && v.get_ref<const std::string&>().starts_with("$$"))
    v = v.get<std::string>().substr(1);
}

void substitute(json& node, const std::map<std::string, json>& values, const std::string& where,
                const FailAt& fail) {
  if (std::string name = reference_in(node); !name.empty()) {
    auto it = values.find(name);
    if (it == values.end()) fail(where, "no parameter \"" + name + "\" in this prefab");
    node = it->second;
  } else if (node.is_string()) {
    unescape(node);
  } else if (node.is_object()) {
    for (auto& [key, value] : node.items()) substitute(value, values, at(where, key), fail);
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) substitute(node[i], values, at(where, i), fail);
  }
}

}  // namespace

void apply_prefab_parameters(json& prefab, const json& with, const std::string& prefab_name,
                             const std::string& use_where, const FailAt& fail_use,
                             const FailAt& fail_prefab) {
  std::map<std::string, json> defaults;
  std::vector<std::string> required;
  if (prefab.is_object() && prefab.contains("parameters")) {
    const json& declared = prefab["parameters"];
    if (!declared.is_object())
      fail_prefab("/parameters", "expected an object of parameter names and defaults");
    for (auto& [name, fallback] : declared.items()) {
      if (!valid_parameter_name(name))
        fail_prefab(at("/parameters", name), "parameter names are letters, digits and _");
      defaults[name] = fallback;
    }
    prefab.erase("parameters");
  }
  if (prefab.is_object() && prefab.contains("required")) {
    const json& names = prefab["required"];
    if (!names.is_array()) fail_prefab("/required", "expected a list of parameter names");
    for (size_t i = 0; i < names.size(); ++i) {
      if (!names[i].is_string() || !defaults.count(names[i].get<std::string>()))
        fail_prefab(at("/required", i), "expected the name of a parameter of this prefab");
      required.push_back(names[i].get<std::string>());
    }
    prefab.erase("required");
  }

  std::map<std::string, json> values;
  std::string with_where = at(use_where, "with");
  if (!with.is_null() && !with.is_object())
    fail_use(with_where, "expected an object of parameter values");
  for (const auto& name : required)
    if (!with.is_object() || !with.contains(name))
      fail_use(with.is_object() ? with_where : use_where,
               "prefab \"" + prefab_name + "\" needs the parameter \"" + name + "\"");
  if (with.is_object())
    for (auto& [name, value] : with.items()) {
      if (!defaults.count(name))
        fail_use(at(with_where, name),
                 "prefab \"" + prefab_name + "\" has no parameter \"" + name + "\"");
      values[name] = value;
    }
  // A default may name another parameter ("$director"): it takes that parameter's value.
  for (const auto& [name, fallback] : defaults) {
    if (values.count(name)) continue;
    json value = fallback;
    bool literal = true;  // as written in the prefab, so "$$" is still to unescape
    size_t hops = 0;
    for (std::string next = reference_in(value); !next.empty(); next = reference_in(value)) {
      if (!defaults.count(next))
        fail_prefab(at("/parameters", name), "no parameter \"" + next + "\" in this prefab");
      if (++hops > defaults.size())
        fail_prefab(at("/parameters", name), "defaults name each other in a circle");
      if (auto given = values.find(next); given != values.end()) {
        value = given->second;  // already a value: a use's, or a default followed earlier
        literal = false;
        break;
      }
      value = defaults[next];
    }
    if (literal) unescape(value);
    values[name] = value;
  }
  substitute(prefab, values, "", fail_prefab);
}

}  // namespace veldt
