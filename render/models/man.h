#pragma once
// A man in bush clothes carrying a rifle.

#include "render/frame.h"
#include "render/models/geometry.h"

namespace veldt::render {

void build_man(const Pose& pose, MeshBuilder& out);

}  // namespace veldt::render
