#pragma once
// The procedural models by name: model-space triangles for a name, a pose and a variant.

#include <cstdint>
#include <string_view>
#include <vector>

#include "render/frame.h"
#include "render/models/geometry.h"

namespace veldt::render {

// Appends the model's triangles; an unknown name gives a magenta box and false.
bool build_model(std::string_view name, const Pose& pose, std::uint32_t variant, MeshBuilder& out);

// Whether the mesh changes with the pose (else it can be built once per variant).
bool is_posed(std::string_view name);

// A posed model as rigid parts, for the GPU to move: its triangles built once, in their parts'
// own space (`out` in MeshBuilder::Mode::parts). False for a model that is not posed.
bool build_parts(std::string_view name, MeshBuilder& out);
// The distinct corners of a mesh from build_parts (each part's), all pose_parts needs of it.
std::vector<Vertex> distinct_corners(const std::vector<Vertex>& parts);
// The parts' frames for `pose` into `out` (in MeshBuilder::Mode::frames), in the order of
// build_parts, whose corners `rest` are (all of them or the distinct ones): placed by them,
// the parts stand as build_model's mesh.
void pose_parts(std::string_view name, const Pose& pose, const std::vector<Vertex>& rest,
                MeshBuilder& out);

// Radius around the model's position that holds every pose, before scaling.
float model_radius(std::string_view name);

// The blob shadow's radius under the model, 0 for none.
float shadow_radius(std::string_view name);

}  // namespace veldt::render
