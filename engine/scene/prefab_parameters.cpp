#include "engine/scene/prefab_parameters.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/scene/json_parse.h"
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

// How large a value is as text (roughly) and how deeply it nests.
struct Extent {
  size_t bytes = 0;
  int depth = 0;
};

Extent extent_of(const json& v) {
  Extent e{v.is_string() ? v.get_ref<const std::string&>().size() + 2 : 8, 0};
  if (v.is_object())
    for (auto& [key, member] : v.items()) {
      Extent m = extent_of(member);
      e.bytes += key.size() + 4 + m.bytes;
      e.depth = std::max(e.depth, m.depth + 1);
    }
  else if (v.is_array())
    for (const json& member : v) {
      Extent m = extent_of(member);
      e.bytes += 1 + m.bytes;
      e.depth = std::max(e.depth, m.depth + 1);
    }
  if (v.is_structured()) e.depth = std::max(e.depth, 1);
  return e;
}

// "$NAME": the whole string names a parameter; its name, or "" when it does not.
std::string whole_reference(const std::string& s) {
  return s.size() > 1 && s[0] == '$' && s[1] != '$' && s[1] != '{' ? s.substr(1) : std::string();
}

// A parameter named inside a default, and where.
struct Reference {
  std::string name;
  std::string where;
};

// Every parameter a default names ("$NAME", "${NAME}" inside a text).
void collect_references(const json& node, const std::string& where, std::vector<Reference>& out) {
  if (node.is_object()) {
    for (auto& [key, value] : node.items()) collect_references(value, at(where, key), out);
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) collect_references(node[i], at(where, i), out);
  } else if (node.is_string()) {
    const std::string& s = node.get_ref<const std::string&>();
    if (std::string name = whole_reference(s); !name.empty()) {
      out.push_back({name, where});
      return;
    }
    // Read as interpolate() reads it, so "$${" stays a sign before a brace.
    for (size_t i = s.find('$'); i != s.npos; i = s.find('$', i + 1)) {
      if (s.compare(i, 2, "$$") == 0) {
        ++i;
      } else if (size_t close = s.find('}', i); s.compare(i, 2, "${") == 0 && close != s.npos) {
        out.push_back({s.substr(i + 2, close - i - 2), where});
        i = close;
      } else {
        break;  // interpolate() reports it
      }
    }
  }
}

// The parameters' values: a use's as given, a default with its own references substituted
// (a default may name other parameters, "$director"), each worked out once and only when
// something uses it. What substitution produces is counted against the limits of a scene
// file, so a few kilobytes of defaults naming each other cannot grow without bound.
class Values {
 public:
  // `defaults`: the prefab's "parameters" object, or null.
  Values(const json& defaults, const json& with, size_t& expanded_bytes,
         const FailAt& fail)
      : defaults_(defaults), with_(with), expanded_bytes_(expanded_bytes), fail_(fail) {}

  // Replaces "$NAME" by the value, "${NAME}" inside a text by the value's text, "$$" by "$".
  // `depth` is the node's nesting in the value being built; returns the node's extent.
  Extent substitute(json& node, const JsonPlace& where, int depth) {
    if (node.is_object() || node.is_array()) {
      Extent e{2, 1};
      auto add = [&](json& member, const JsonPlace& w, size_t key_bytes) {
        Extent m = substitute(member, w, depth + 1);
        e.bytes += key_bytes + 1 + m.bytes;
        e.depth = std::max(e.depth, m.depth + 1);
      };
      if (node.is_object())
        for (auto& [key, value] : node.items()) add(value, JsonPlace(where, key), key.size() + 3);
      else
        for (size_t i = 0; i < node.size(); ++i) add(node[i], JsonPlace(where, i), 0);
      return e;
    }
    if (!node.is_string()) return extent_of(node);
    const std::string& s = node.get_ref<const std::string&>();
    if (s.find('$') == std::string::npos) return {s.size() + 2, 0};
    if (std::string name = whole_reference(s); !name.empty()) {
      const Value& v = get(name, where);
      count(v.extent.bytes, name, where);
      if (depth + v.extent.depth > kMaxJsonNesting)
        fail_(where.str(), "parameter \"" + name + "\" nests the prefab deeper than " +
                               std::to_string(kMaxJsonNesting) + " levels");
      node = *v.value;
      return v.extent;
    }
    node = interpolate(std::string(s), where);
    return extent_of(node);
  }

 private:
  struct Value {
    json own;  // a default as substituted
    const json* value = nullptr;
    Extent extent;
  };

  // Without recursion from one default to the next: a chain of defaults each naming the next
  // is as long as the file allows.
  const Value& get(const std::string& name, const JsonPlace& where) {
    if (auto known = values_.find(name); known != values_.end()) return known->second;
    if (with_.is_object() && with_.contains(name)) {
      Value& v = values_[name];
      v.value = &with_[name];
      v.extent = extent_of(*v.value);
      return v;
    }
    struct Pending {
      std::string name;
      std::vector<Reference> references;
      size_t next = 0;
    };
    std::vector<Pending> stack;
    std::set<std::string> in_progress;
    auto begin = [&](const std::string& n, const JsonPlace& w) {
      if (!defaults_.contains(n)) fail_(w.str(), "no parameter \"" + n + "\" in this prefab");
      if (!in_progress.insert(n).second) fail_(w.str(), "defaults name each other in a circle");
      stack.push_back({n, {}, 0});
      collect_references(defaults_[n], at("/parameters", n), stack.back().references);
    };
    begin(name, where);
    while (!stack.empty()) {
      Pending& top = stack.back();
      if (top.next < top.references.size()) {
        const Reference r = top.references[top.next++];  // begin() may move the stack
        if (!values_.count(r.name) && !(with_.is_object() && with_.contains(r.name)))
          begin(r.name, JsonPlace(r.where));
        continue;
      }
      Value v;
      v.own = defaults_[top.name];
      const std::string place = at("/parameters", top.name);
      v.extent = substitute(v.own, JsonPlace(place), 0);
      Value& stored = values_[top.name] = std::move(v);
      stored.value = &stored.own;
      in_progress.erase(top.name);
      stack.pop_back();
    }
    return values_.at(name);
  }

  void count(size_t bytes, const std::string& name, const JsonPlace& where) {
    expanded_bytes_ += bytes;
    if (expanded_bytes_ > kMaxExpandedBytes)
      fail_(where.str(), "parameter \"" + name + "\" expands the prefab past 16 MiB");
  }

  std::string interpolate(const std::string& s, const JsonPlace& where) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '$') {
        out += s[i];
      } else if (s.compare(i, 2, "$$") == 0) {
        out += '$';
        ++i;
      } else if (size_t close = s.find('}', i); s.compare(i, 2, "${") == 0 && close != s.npos) {
        const std::string name = s.substr(i + 2, close - i - 2);
        const json& v = *get(name, where).value;
        std::string text;
        if (v.is_string())
          text = v.get<std::string>();
        else if (v.is_number_integer())
          text = std::to_string(v.get<int64_t>());
        else
          fail_(where.str(), "only a text or a whole number can stand inside a text");
        count(text.size(), name, where);
        out += text;
        i = close;
      } else {
        fail_(where.str(),
              "a \"$\" starts a parameter (\"$NAME\", \"${NAME}\"); write \"$$\" for the sign");
      }
    }
    return out;
  }

  const json& defaults_;
  const json& with_;
  size_t& expanded_bytes_;
  const FailAt& fail_;
  std::map<std::string, Value> values_;
};

}  // namespace

void apply_prefab_parameters(json& prefab, const json& with, const std::string& prefab_name,
                             const std::string& use_where, size_t& expanded_bytes,
                             const FailAt& fail_use, const FailAt& fail_prefab) {
  json defaults;
  if (prefab.is_object() && prefab.contains("parameters")) {
    defaults = std::move(prefab["parameters"]);
    prefab.erase("parameters");
    if (!defaults.is_object())
      fail_prefab("/parameters", "expected an object of parameter names and defaults");
    for (auto& [name, fallback] : defaults.items())
      if (!valid_parameter_name(name))
        fail_prefab(at("/parameters", name), "parameter names are letters, digits and _");
  }
  std::string with_where = at(use_where, "with");
  if (!with.is_null() && !with.is_object())
    fail_use(with_where, "expected an object of parameter values");
  if (prefab.is_object() && prefab.contains("required")) {
    const json& names = prefab["required"];
    if (!names.is_array()) fail_prefab("/required", "expected a list of parameter names");
    for (size_t i = 0; i < names.size(); ++i) {
      if (!names[i].is_string() || !defaults.contains(names[i].get<std::string>()))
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
      if (!defaults.contains(name))
        fail_use(at(with_where, name),
                 "prefab \"" + prefab_name + "\" has no parameter \"" + name + "\"");

  Values values(defaults, with, expanded_bytes, fail_prefab);
  const std::string root;
  values.substitute(prefab, JsonPlace(root), 0);
}

}  // namespace veldt
