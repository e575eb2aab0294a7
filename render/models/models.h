#pragma once
// The procedural models by name: model-space triangles for a name, a pose and a variant.

#include <cstdint>
#include <string_view>

#include "render/frame.h"
#include "render/models/geometry.h"

namespace veldt::render {

// Appends the model's triangles; an unknown name gives a magenta box and false.
bool build_model(std::string_view name, const Pose& pose, std::uint32_t variant, MeshBuilder& out);

// Whether the mesh changes with the pose (else it can be built once per variant).
bool is_posed(std::string_view name);

// Radius around the model's position that holds every pose, before scaling.
float model_radius(std::string_view name);

// The blob shadow's radius under the model, 0 for none.
float shadow_radius(std::string_view name);

}  // namespace veldt::render
