#pragma once
// Named parameters of a prefab: the prefab declares them with their defaults, a use gives
// values under "with", and every string "$NAME" in the prefab becomes the value. Private to
// engine/scene.

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/json_values.h"

namespace veldt {

// What the parameters of one scene's prefabs may add up to: as much as a scene file may hold.
constexpr size_t kMaxExpandedBytes = 16u << 20;

// Substitutes the parameters of `prefab` (a parsed prefab file) in place and removes its
// "parameters" key. `with` is the use's "with" object or null; problems with it go to
// `fail_use` at `use_where`, problems inside the prefab to `fail_prefab`. `expanded_bytes`
// counts what substitution produced, over every prefab of the scene, up to kMaxExpandedBytes.
void apply_prefab_parameters(nlohmann::json& prefab, const nlohmann::json& with,
                             const std::string& prefab_name, const std::string& use_where,
                             size_t& expanded_bytes, const FailAt& fail_use,
                             const FailAt& fail_prefab);

}  // namespace veldt
