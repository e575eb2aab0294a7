#pragma once
// The scoped bolt-action rifle, held at the grip (the local origin), barrel along +Z.

#include "render/frame.h"
#include "render/models/geometry.h"

namespace veldt::render {

struct RifleParts {
  float bolt_turn = 0;  // handle lifted, degrees
  float bolt_pull = 0;  // bolt drawn back, metres
  float magazine_drop = 0;
};

void build_rifle(const Affine& m, const RifleParts& parts, MeshBuilder& out);

// The first-person rifle with the shooter's hands, posed by its clip.
void build_view_rifle(const Pose& pose, MeshBuilder& out);

}  // namespace veldt::render
