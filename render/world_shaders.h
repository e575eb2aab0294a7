#pragma once
// The world's shader programs and their shared light: sun, sky and ground ambient and the
// distance haze, worked out per vertex (flat faces; cheap on a software rasteriser). Internal
// to the renderer.

#include <string>

#include "render/camera_math.h"
#include "render/frame.h"
#include "render/gl_program.h"

namespace veldt::render {

// The light's uniforms of one program, found once and set for each camera.
struct LightUniforms {
  GLint view_projection = -1, camera = -1, sun_direction = -1, sun = -1, ambient_sky = -1,
        ambient_ground = -1, fog = -1, fog_range = -1, lit = -1, fogged = -1,
        shadow_matrix = -1, shadow_texel = -1;
  void locate(const GlProgram& program);
  // Uses the program and sets its light for `env` seen through `view`.
  void set(const GlProgram& program, const Environment& env, const CameraView& view) const;
  // A shadowed program's map: world to map coordinates and depth, and a texel's width in them.
  void set_shadow(const Mat4& matrix, float texel) const;
};

// The texture unit the shadowed programs read the sun's shadow map from.
constexpr int kShadowUnit = 2;

// Points attributes 0 to 2 at a buffer of Vertex (bound to GL_ARRAY_BUFFER).
void bind_vertex_layout();

// Points attributes 0 to 3 at a buffer of Vertex built by parts (MeshBuilder::Mode::parts),
// attribute 3 the vertex's part (its normal's fourth byte).
void bind_parts_layout();

// Programs for meshes built by parts, placed by the uniform rows u_parts (three a part: the
// frame's rows of turn and place) and tinted by u_tint: `lit` and `shadowed` as the world
// programs, `depth` into the sun's shadow map (u_light).
enum class PartsProgram { lit, shadowed, depth };
bool build_parts_program(GlApi api, PartsProgram kind, GlProgram& program, std::string* error);

// Models, the sky, shadows and effects: vertex colours, lit or not, fogged or not. `shadowed`
// programs take the sun's light only where the shadow map (unit kShadowUnit) sees the sun.
bool build_world_program(GlApi api, bool shadowed, GlProgram& program, std::string* error);
// The terrain: its vertex colours times a tiling detail (sampler u_detail) and, `with_map`, the
// ground map (sampler u_map, over the whole terrain from u_map_origin across u_map_size metres).
bool build_ground_program(GlApi api, bool with_map, bool shadowed, GlProgram& program,
                          std::string* error);
// Grass tufts, one instance each (attribute 3: position and scale, 4: cosine and sine of the
// turn, 5: how far it stands in a flattened shadow), swaying with u_time, their colours times
// u_tint and darkened toward u_shadow; `shadowed`, in the shadow map as the world programs.
bool build_grass_program(GlApi api, bool shadowed, GlProgram& program, std::string* error);

}  // namespace veldt::render
