#pragma once
// The ground's pictures, made at load from the terrain and the place's seed (nothing shipped):
// a map over the whole terrain of dry and green patches, bare earth and the animals' tracks, and
// a small tiling detail of grass and soil the ground shader repeats every few metres.

#include <cstdint>
#include <vector>

#include "render/frame.h"

namespace veldt::render {

// RGBA bytes, `size` by `size`, row by row along +Z from the terrain's origin: a tint the
// ground's colour is multiplied by (128 leaves it), alpha unused.
std::vector<std::uint8_t> ground_map(const Terrain& terrain, std::uint32_t seed, int size);

// RGBA bytes, `size` by `size`, tiling: luminance-like detail around 128 in every channel.
std::vector<std::uint8_t> ground_detail(int size);

}  // namespace veldt::render
