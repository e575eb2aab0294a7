#pragma once
// World geometry the renderer makes itself rather than from models: the sky dome, the
// terrain mesh, blob shadows and the short-lived effects. Plain triangles, no GL.

#include <vector>

#include "render/frame.h"
#include "render/models/geometry.h"

namespace veldt::render {

// A dome around `eye` shading from the horizon colour up to the zenith, warmer toward a low
// sun, with far hills (opaque, unlit); the sun's disc and glow and the clouds go to `blended`.
void build_sky(const Environment& env, Vec3 eye, float radius, std::vector<Vertex>& out,
               std::vector<Vertex>& blended);

// The heightfield as flat-shaded triangles, coloured by height with dry and green patches.
void build_terrain(const Terrain& terrain, std::vector<Vertex>& out);

// A soft dark disc lying on the terrain under `position` (translucent, unlit).
void build_shadow(const Terrain& terrain, Vec3 position, float radius, std::vector<Vertex>& out);

// The triangles `mesh[first, end)` (world space) flattened along the sun onto the level
// `ground` as a dark translucent shape: only the faces toward the sun, which cover the shadow
// once, so it does not darken twice where the body overlaps itself. A low sun's shadows are
// kept to about three times the height of what casts them.
void project_shadow(const std::vector<Vertex>& mesh, size_t first, size_t end, Vec3 sun_direction,
                    float ground, Color colour, std::vector<Vertex>& out);

// The shadow's colour under a sun: darker the more the sun outshines the sky.
Color shadow_colour(const Environment& env);
// The way flattened shadows fall: the sun's direction, kept a little downward so a low sun's
// shadows stay short.
Vec3 shadow_direction(Vec3 sun_direction);

// Flashes, blood, dust (translucent, facing the camera) and tumbling cases (opaque).
void build_effect(const Effect& effect, const Affine& camera, std::vector<Vertex>& translucent,
                  MeshBuilder& opaque);

}  // namespace veldt::render
