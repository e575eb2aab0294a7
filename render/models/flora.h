#pragma once
// The savanna's other plants and mounds, scattered by the renderer around the play area:
// tall fever-tree acacias, low spreading thorn acacias, bushes, dead trees and termite mounds.
// `variant` picks among looks, the same variant always giving the same mesh.

#include <cstdint>

#include "render/models/geometry.h"

namespace veldt::render {

void build_fever_tree(std::uint32_t variant, MeshBuilder& out);
void build_thorn_bush(std::uint32_t variant, MeshBuilder& out);
void build_bush(std::uint32_t variant, MeshBuilder& out);
void build_dead_tree(std::uint32_t variant, MeshBuilder& out);
void build_termite_mound(std::uint32_t variant, MeshBuilder& out);

}  // namespace veldt::render
