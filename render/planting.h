#pragma once
// Where a place's plants stand: scattered by its seed in groves and open plain around the play
// area (which stays clear of everything tall: plants are drawn, never collided with), boulders
// where the ground rises into kopjes, and grass tufts near the eye, thinning with distance.

#include <vector>

#include "render/frame.h"

namespace veldt::render {

// The plants as still models (acacias of three forms, bushes, dead trees, termite mounds,
// boulders), the same for the same terrain, scenery and quality.
std::vector<Model> plant_savanna(const Terrain& terrain, const Scenery& scenery, Quality quality);

struct Tuft {
  Vec3 position;
  float scale = 1;  // shrinks toward the edge of the grass
  float yaw = 0;    // degrees
};

// The grass tufts within reach of `eye`, on a grid fixed to the ground so they stay put as the
// eye moves.
void grass_around(const Terrain& terrain, const Scenery& scenery, Quality quality, Vec3 eye,
                  std::vector<Tuft>& out);

}  // namespace veldt::render
