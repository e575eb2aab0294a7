#pragma once
// Named parameters of a prefab: the prefab declares them with their defaults, a use gives
// values under "with", and every string "$NAME" in the prefab becomes the value. Private to
// engine/scene.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/json_values.h"

namespace veldt {

// Substitutes the parameters of `prefab` (a parsed prefab file) in place and removes its
// "parameters" key. `with` is the use's "with" object or null; problems with it go to
// `fail_use` at `use_where`, problems inside the prefab to `fail_prefab`.
void apply_prefab_parameters(nlohmann::json& prefab, const nlohmann::json& with,
                             const std::string& prefab_name, const std::string& use_where,
                             const FailAt& fail_use, const FailAt& fail_prefab);

}  // namespace veldt
