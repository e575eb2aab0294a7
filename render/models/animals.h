#pragma once
// The looks of the four-legged species, and the crocodile, which has a build of its own.

#include <string_view>

#include "render/models/quadruped.h"

namespace veldt::render {

// Null for a name that is not a four-legged species.
const QuadrupedLook* quadruped_look(std::string_view name);

void build_crocodile(const Pose& pose, MeshBuilder& out);

}  // namespace veldt::render
