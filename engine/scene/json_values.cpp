/*
 * Turns JSON values into the C++ values that components and methods take, reporting through the
 * caller's callbacks. json_to_arg picks the reading from the method's argument kind and hands
 * numbers to the other two functions. The code after a call to fail relies on that call not
 * returning.
 */
#include "engine/scene/json_values.h"

#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"

namespace veldt {

using json = nlohmann::json;

float json_to_float(const json& v, const std::string& where, const FailAt& fail) {
  if (!v.is_number()) fail(where, "expected a number, found " + std::string(v.type_name()));
  double d = v.get<double>();
  // The bound lies just under the largest float, about 3.4e38, so the narrowing below stays
  // finite: 1e39 is a finite double but is rejected here.
  if (!std::isfinite(d) || std::fabs(d) > 3.0e38) fail(where, "number out of range");
  return float(d);
}

int json_to_int(const json& v, const std::string& where, const FailAt& fail) {
  if (!v.is_number_integer())
    fail(where, "expected a whole number, found " + std::string(v.type_name()));
  // Unsigned values are compared as uint64_t, because 18446744073709551615 read as int64_t would
  // turn into -1 and pass the range check.
  if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                             : (v.get<int64_t>() < std::numeric_limits<int>::min() ||
                                v.get<int64_t>() > std::numeric_limits<int>::max()))
    fail(where, "number out of range for a 32-bit integer");
  return v.get<int>();
}

Arg json_to_arg(const json& a, const MethodInfo& m, const std::string& where,
                const ObjectAt& object_at, const FailAt& fail) {
  switch (m.arg) {
    case ArgKind::None:
      fail(where, m.name + " takes no argument");
      break;
    case ArgKind::Int:
      return json_to_int(a, where, fail);
    case ArgKind::Float:
      return json_to_float(a, where, fail);
    case ArgKind::Bool:
      if (!a.is_boolean()) fail(where, "expected true or false");
      return a.get<bool>();
    case ArgKind::String:
      if (!a.is_string()) fail(where, "expected a string");
      return a.get<std::string>();
    case ArgKind::Object:
      if (!a.is_string()) fail(where, "expected an object path");
      return object_at(a.get<std::string>());
    case ArgKind::Component: {
      if (!a.is_string()) fail(where, "expected an object path");
      std::string ref = a.get<std::string>();
      size_t hash = ref.find('#');
      std::string path = ref.substr(0, hash);
      // "Hall/Door#Lock" gives path "Hall/Door" and type "Lock"; without a "#" the type is the
      // method's own arg_type.
      std::string type = hash == std::string::npos ? m.arg_type : ref.substr(hash + 1);
      SceneObject* o = object_at(path);
      Component* c = o ? o->get_component(type) : nullptr;
      if (!c) fail(where, "object \"" + path + "\" has no component " + type);
      return c;
    }
  }
  return {};
}

}  // namespace veldt
