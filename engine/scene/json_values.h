#pragma once
// Values read from JSON with the checks scene files and scenarios share: numbers in range,
// and the argument a described method takes, read for that method's argument kind.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/reflect.h"

namespace veldt {

class SceneObject;

// Reports a problem at a location (a JSON pointer, or a scenario step's key); does not return.
using FailAt = std::function<void(const std::string& where, const std::string& problem)>;
// The object a path names; reports its own problem (through a FailAt) when there is none.
using ObjectAt = std::function<SceneObject*(const std::string& path)>;

float json_to_float(const nlohmann::json& v, const std::string& where, const FailAt& fail);
int json_to_int(const nlohmann::json& v, const std::string& where, const FailAt& fail);

// The argument `a` for method `m`: a number, bool or text of the method's kind, or a path to an
// object (Object) or to a component ("path" for the method's type there, or "path#Type").
Arg json_to_arg(const nlohmann::json& a, const MethodInfo& m, const std::string& where,
                const ObjectAt& object_at, const FailAt& fail);

}  // namespace veldt
