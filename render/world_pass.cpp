/*
 * Gathers what one camera sees into a few vertex lists and draws them with a single shader
 * program. draw sets the shared uniforms, draws the cached terrain, sorts models, shadows and
 * effects into opaque and translucent lists, then uploads the opaque list, the sky, the
 * translucent list and the debug lines in that order, each relying on the depth left before it.
 * Models are moved to world space on the CPU, so they need no matrix or draw call of their own.
 * init must succeed before the first draw, with a GL context current.
 */
#include "render/world_pass.h"

#include <algorithm>
#include <cstddef>

#include "render/models/models.h"
#include "render/world_geometry.h"

namespace veldt::render {

namespace {

// Faces are flat: each vertex of a triangle carries the face's normal, so lighting and fog
// are worked out per vertex and the fragments only blend them (cheap on a software rasteriser).
const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec4 a_normal;
uniform mat4 u_view_projection;
uniform vec3 u_camera;
uniform vec3 u_sun_direction;
uniform vec3 u_sun;
uniform vec3 u_ambient_sky;
uniform vec3 u_ambient_ground;
uniform vec2 u_fog_range;
uniform float u_lit;
uniform float u_fogged;
out vec4 v_colour;
out float v_fog;
void main() {
  vec3 n = a_normal.xyz;
  float sun = max(dot(n, -u_sun_direction), 0.0);
  vec3 ambient = mix(u_ambient_ground, u_ambient_sky, n.y * 0.5 + 0.5);
  vec3 lit = a_colour.rgb * (ambient + u_sun * sun);
  v_colour = vec4(mix(a_colour.rgb, lit, u_lit), a_colour.a);
  float distance = length(a_position - u_camera);
  v_fog = clamp((distance - u_fog_range.x) / (u_fog_range.y - u_fog_range.x), 0.0, 1.0) * u_fogged;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

const char* kFragment = R"(
in vec4 v_colour;
in float v_fog;
uniform vec3 u_fog;
out vec4 o_colour;
void main() {
  o_colour = vec4(mix(v_colour.rgb, u_fog, v_fog), v_colour.a);
}
)";

// The separator keeps keys apart: "tree1" with variant 2 gives tree1#2, where plain joining would
// give the same tree12 as "tree" with variant 12. The pose is not part of the key.
std::string mesh_key(const Model& m) {
  return m.name + '#' + std::to_string(m.variant);
}

// Attribute pointers capture the buffer bound to GL_ARRAY_BUFFER at the time of the call, so this
// must follow each glBindBuffer; the stream and terrain buffers share one vertex array. Normalised
// bytes reach the shader as floats: colour 255 and normal 127 both as 1.0.
void bind_layout() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
}

// Hashing the heights every frame costs microseconds and spares the caller from saying when
// the terrain changed.
std::uint64_t fingerprint_of(const Terrain& t) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix_in = [&](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  // Columns and rows count too, so the same heights laid out 3 by 4 and 4 by 3 differ. visible is
  // not hashed, because draw calls draw_terrain only when it is true.
  mix_in(&t.origin, sizeof t.origin);
  mix_in(&t.spacing, sizeof t.spacing);
  mix_in(&t.columns, sizeof t.columns);
  mix_in(&t.rows, sizeof t.rows);
  mix_in(&t.low, sizeof t.low);
  mix_in(&t.high, sizeof t.high);
  mix_in(t.heights.data(), t.heights.size() * sizeof(float));
  return h | 1;  // never 0, which stands for no terrain yet
}

// The range check comes first, since shifting a 32-bit value by a negative count or by 32 or more
// is undefined. Mask 5 holds layers 0 and 2: 5 >> 2 & 1 is 1, 5 >> 1 & 1 is 0.
bool on_layer(std::uint32_t mask, int layer) {
  return layer >= 0 && layer < 32 && (mask >> layer & 1u);
}

}  // namespace

bool WorldPass::init(GlApi api, std::string* error) {
  if (!program_.build(api, kVertex, kFragment, error)) return false;
  GLuint p = program_.id();
  // GL answers -1 for a name the linked program does not use and ignores writes to -1, so a
  // misspelt name shows as a wrong picture, not as an error.
  u_view_projection_ = glGetUniformLocation(p, "u_view_projection");
  u_camera_ = glGetUniformLocation(p, "u_camera");
  u_sun_direction_ = glGetUniformLocation(p, "u_sun_direction");
  u_sun_ = glGetUniformLocation(p, "u_sun");
  u_ambient_sky_ = glGetUniformLocation(p, "u_ambient_sky");
  u_ambient_ground_ = glGetUniformLocation(p, "u_ambient_ground");
  u_fog_ = glGetUniformLocation(p, "u_fog");
  u_fog_range_ = glGetUniformLocation(p, "u_fog_range");
  u_lit_ = glGetUniformLocation(p, "u_lit");
  u_fogged_ = glGetUniformLocation(p, "u_fogged");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &stream_);
  glGenBuffers(1, &terrain_vbo_);
  return true;
}

// Needs the GL context still current. GL ignores the name 0, which these hold if init stopped at
// the shader build.
WorldPass::~WorldPass() {
  glDeleteBuffers(1, &stream_);
  glDeleteBuffers(1, &terrain_vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Sets the uniforms that hold for a whole camera; u_lit and u_fogged change from draw to draw.
// glUseProgram comes first, as glUniform writes to the program in use.
void WorldPass::set_environment(const Environment& env, const CameraView& view) {
  glUseProgram(program_.id());
  glUniformMatrix4fv(u_view_projection_, 1, GL_FALSE, view.view_projection.data());
  Vec3 eye = view.basis.origin;
  glUniform3f(u_camera_, eye.x, eye.y, eye.z);
  Vec3 sun = normalized(env.sun_direction);
  glUniform3f(u_sun_direction_, sun.x, sun.y, sun.z);
  glUniform3f(u_sun_, env.sun.r, env.sun.g, env.sun.b);
  glUniform3f(u_ambient_sky_, env.ambient_sky.r, env.ambient_sky.g, env.ambient_sky.b);
  glUniform3f(u_ambient_ground_, env.ambient_ground.r, env.ambient_ground.g, env.ambient_ground.b);
  glUniform3f(u_fog_, env.fog.r, env.fog.g, env.fog.b);
  // The shader divides by end minus start, so the end is kept at least 0.01 past the start. With a
  // range of 50 to 150, a point 100 away is half fogged.
  glUniform2f(u_fog_range_, env.fog_start, std::max(env.fog_end, env.fog_start + 0.01f));
}

// Replaces the stream buffer's contents on each call and expects the program and vertex array to
// be bound already. Unlit geometry is still fogged, the sky is not. Lines count as a draw call but
// add no triangles.
void WorldPass::upload_and_draw(const std::vector<Vertex>& vertices, GLenum mode, Shading shading,
                                FrameStats& stats) {
  if (vertices.empty()) return;
  glUniform1f(u_lit_, shading == Shading::lit ? 1.0f : 0.0f);
  glUniform1f(u_fogged_, shading == Shading::sky ? 0.0f : 1.0f);
  glBindBuffer(GL_ARRAY_BUFFER, stream_);
  // Orphan the old store so the driver need not wait for the previous draw.
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, vertices.size() * sizeof(Vertex), vertices.data());
  bind_layout();
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  ++stats.draw_calls;
  if (mode == GL_TRIANGLES) stats.triangles += static_cast<int>(vertices.size() / 3);
}

void WorldPass::draw_terrain(const Terrain& terrain, FrameStats& stats) {
  const std::uint64_t fingerprint = fingerprint_of(terrain);
  // The fingerprint is stored even when the mesh comes out empty, so an unusable terrain is not
  // rebuilt each frame.
  if (fingerprint != terrain_fingerprint_) {
    std::vector<Vertex> mesh;
    build_terrain(terrain, mesh);
    glBindBuffer(GL_ARRAY_BUFFER, terrain_vbo_);
    glBufferData(GL_ARRAY_BUFFER, mesh.size() * sizeof(Vertex), mesh.data(), GL_STATIC_DRAW);
    terrain_vertices_ = static_cast<GLsizei>(mesh.size());
    terrain_fingerprint_ = fingerprint;
  }
  if (terrain_vertices_ == 0) return;
  glUniform1f(u_lit_, 1.0f);
  glUniform1f(u_fogged_, 1.0f);
  glBindBuffer(GL_ARRAY_BUFFER, terrain_vbo_);
  bind_layout();
  glDrawArrays(GL_TRIANGLES, 0, terrain_vertices_);
  ++stats.draw_calls;
  stats.triangles += terrain_vertices_ / 3;
}

// Posed models are rebuilt into posed_ on every call, so the returned reference holds only until
// the next posed model; draw uses it up at once. Other models are built once per name and variant
// and then kept, and their references survive later insertions into the map.
const std::vector<Vertex>& WorldPass::model_mesh(const Model& model) {
  if (is_posed(model.name)) {
    posed_.clear();
    build_model(model.name, model.pose, model.variant, posed_);
    return posed_.vertices;
  }
  auto [it, fresh] = still_meshes_.try_emplace(mesh_key(model));
  if (fresh) {
    MeshBuilder built;
    build_model(model.name, model.pose, model.variant, built);
    it->second = std::move(built.vertices);
  }
  return it->second;
}

void WorldPass::draw(const Frame& frame, const Camera& camera, float aspect, FrameStats& stats) {
  const CameraView view(camera, aspect);
  glBindVertexArray(vao_);
  set_environment(frame.environment, view);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The engine's axes are left-handed, so outward faces reach the screen clockwise.
  glFrontFace(GL_CW);

  const bool terrain_seen =
      frame.terrain.visible && on_layer(camera.culling_mask, frame.terrain.layer);
  if (terrain_seen) draw_terrain(frame.terrain, stats);

  opaque_.clear();
  translucent_.clear();
  for (const Model& model : frame.models) {
    if (!on_layer(camera.culling_mask, model.layer)) continue;
    // The largest axis scales the bounding sphere, so a model stretched to (1, 3, 1) is not culled
    // while its top is in view.
    const float reach = std::max({model.scale.x, model.scale.y, model.scale.z});
    if (!view.sees(model.position, model_radius(model.name) * reach)) continue;
    Affine world = Affine::trs(model.position, model.rotation, model.scale);
    opaque_.append(model_mesh(model), world, model.tint);
    float shadow = shadow_radius(model.name);
    if (model.shadow && shadow > 0 && terrain_seen) {
      build_shadow(frame.terrain, model.position, shadow * std::max(model.scale.x, model.scale.z),
                   translucent_);
    }
  }
  for (const Effect& effect : frame.effects) {
    if (!on_layer(camera.culling_mask, effect.layer)) continue;
    if (!view.sees(effect.position, 3 * effect.size)) continue;
    build_effect(effect, view.basis, translucent_, opaque_);
  }
  // Waits until the effects are in, because spent cases land in opaque_ with the models.
  upload_and_draw(opaque_.vertices, GL_TRIANGLES, Shading::lit, stats);

  // The sky goes behind everything, drawn last so the depth test skips what the scene covers.
  if (camera.clear == ClearFlags::sky) {
    sky_.clear();
    // At 0.9 of the far plane the dome is not clipped: 900 for a far plane of 1000.
    build_sky(frame.environment, view.basis.origin, camera.far_plane * 0.9f, sky_);
    // With depth writes off, the hills can paint over the dome behind them at the same radius.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    upload_and_draw(sky_, GL_TRIANGLES, Shading::sky, stats);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }

  if (!translucent_.empty()) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // These triangles are not sorted by distance; without depth writes, a near one drawn first
    // does not cut out those behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    upload_and_draw(translucent_, GL_TRIANGLES, Shading::unlit, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  if (camera.draw_debug_lines && !frame.debug_lines.empty()) {
    lines_.clear();
    for (const DebugLine& line : frame.debug_lines) {
      lines_.push_back({line.from, pack(line.colour)});
      lines_.push_back({line.to, pack(line.colour)});
    }
    upload_and_draw(lines_, GL_LINES, Shading::unlit, stats);
  }
  // Culling is left off and the vertex array unbound for whatever draws next, while depth testing
  // and depth writes stay on.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace veldt::render
