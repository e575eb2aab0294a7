#pragma once
// Still props: acacia trees, rocks, grass tufts, the bullet, the spent case and plain shapes.
// `variant` picks among looks, the same variant always giving the same mesh.

#include <cstdint>

#include "render/models/geometry.h"

namespace veldt::render {

void build_tree(std::uint32_t variant, MeshBuilder& out);
void build_rock(std::uint32_t variant, MeshBuilder& out);
void build_grass(std::uint32_t variant, MeshBuilder& out);
void build_bullet(MeshBuilder& out);
void build_case(MeshBuilder& out);

}  // namespace veldt::render
