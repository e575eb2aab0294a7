#pragma once
// World geometry the renderer makes itself rather than from models: the sky dome, the
// terrain mesh, blob shadows and the short-lived effects. Plain triangles, no GL.

#include <vector>

#include "render/frame.h"
#include "render/models/geometry.h"

namespace veldt::render {

// A dome around `eye` shading from the horizon colour up to the zenith (unlit).
void build_sky(const Environment& env, Vec3 eye, float radius, std::vector<Vertex>& out);

// The heightfield as flat-shaded triangles, coloured by height with dry and green patches.
void build_terrain(const Terrain& terrain, std::vector<Vertex>& out);

// A soft dark disc lying on the terrain under `position` (translucent, unlit).
void build_shadow(const Terrain& terrain, Vec3 position, float radius, std::vector<Vertex>& out);

// Flashes, blood, dust (translucent, facing the camera) and tumbling cases (opaque).
void build_effect(const Effect& effect, const Affine& camera, std::vector<Vertex>& translucent,
                  MeshBuilder& opaque);

}  // namespace veldt::render
