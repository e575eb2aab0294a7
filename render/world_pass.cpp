/*
 * Draws one camera's view of a frame with OpenGL. It sorts the models into CPU vertex lists or the
 * posed-model pass, fills the sun's shadow map if one is used, then draws terrain, plants, solid
 * models, grass, sky, flattened shadows, translucent shapes and debug lines, in that order. The
 * member world_ says which program is in use, plain or shadowed, and the helpers rely on it being
 * chosen and current before they set uniforms. Terrain, ground map and sky are kept between frames
 * and rebuilt when a hash of their inputs changes; the other lists are refilled for each camera.
 */
#include "render/world_pass.h"

#include <algorithm>
#include <cmath>

#include "render/gpu.h"
#include "render/ground_texture.h"
#include "render/models/models.h"
#include "render/world_geometry.h"

namespace veldt::render {

namespace {

// Pixels along each side. The map is stretched once over the whole terrain, while the detail
// texture repeats.
constexpr int kGroundMapSize = 512, kGroundDetailSize = 256;

// Pose and tint are not part of the key, so models differing only in those share one mesh.
std::string mesh_key(const Model& m) {
  return m.name + '#' + std::to_string(m.variant);
}

// Hashing the heights every frame costs microseconds and spares the caller from saying when
// the terrain changed.
std::uint64_t fingerprint_of(const Terrain& t) {
  // FNV-1a over the raw bytes. `visible` and `layer` are left out: the mesh is prepared only for
  // terrain that is seen, and a change of layer does not alter its shape.
  std::uint64_t h = 1469598103934665603ull;
  auto mix_in = [&](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  mix_in(&t.origin, sizeof t.origin);
  mix_in(&t.spacing, sizeof t.spacing);
  mix_in(&t.columns, sizeof t.columns);
  mix_in(&t.rows, sizeof t.rows);
  mix_in(&t.low, sizeof t.low);
  mix_in(&t.high, sizeof t.high);
  mix_in(t.heights.data(), t.heights.size() * sizeof(float));
  return h | 1;  // never 0, which stands for no terrain yet
}

bool on_layer(std::uint32_t mask, int layer) {
  // The range check comes first because shifting a 32-bit value by a negative amount or by 32 or
  // more is undefined. Mask 5 holds layers 0 and 2.
  return layer >= 0 && layer < 32 && (mask >> layer & 1u);
}

// Expects size * size * 4 bytes. The texture stays bound to whichever unit is active, so callers
// should have the unit they mean selected.
void upload_texture(GLuint texture, int size, const std::vector<std::uint8_t>& rgba, bool repeat) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

bool WorldPass::World::init(GlApi api, bool shadowed, std::string* error) {
  if (!build_world_program(api, shadowed, program, error)) return false;
  light.locate(program);
  return true;
}

bool WorldPass::Ground::init(GlApi api, bool with_map, bool shadowed, std::string* error) {
  if (!build_ground_program(api, with_map, shadowed, program, error)) return false;
  light.locate(program);
  map_origin = program.uniform("u_map_origin");
  map_size = program.uniform("u_map_size");
  glUseProgram(program.id());
  // Sampler units belong to the program and persist, so they are set once here. They must match
  // the units draw_terrain binds: 0 for the map, 1 for the detail.
  glUniform1i(program.uniform("u_map"), 0);
  glUniform1i(program.uniform("u_detail"), 1);
  return true;
}

bool WorldPass::init(GlApi api, bool shadow_map_in_software, std::string* error) {
  gpu_ = gpu_name();
  // A software renderer would pay for the shadow map on the CPU, so it goes without unless the
  // caller asks for it.
  shadow_maps_ = shadow_map_in_software || !renders_in_software(gpu_);
  if (!plain_.init(api, false, error) || !shadowed_.init(api, true, error)) return false;
  // High without a shadow map uses the ground map, Low does without it, and the shadowed ground
  // has both map and shadows.
  if (!ground_high_.init(api, true, false, error) || !ground_low_.init(api, false, false, error) ||
      !ground_shadowed_.init(api, true, true, error))
    return false;
  if (!shadow_map_.init(api, error)) return false;
  if (!scenery_.init(api, error) || !posed_.init(api, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &stream_);
  glGenBuffers(1, &terrain_vbo_);
  glGenTextures(1, &ground_map_);
  glGenTextures(1, &ground_detail_);
  upload_texture(ground_detail_, kGroundDetailSize, ground_detail(kGroundDetailSize), true);
  return true;
}

// Calls GL, so the context must still be current when the pass is destroyed.
WorldPass::~WorldPass() {
  glDeleteTextures(1, &ground_map_);
  glDeleteTextures(1, &ground_detail_);
  glDeleteBuffers(1, &stream_);
  glDeleteBuffers(1, &terrain_vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Sets uniforms on the current program through world_'s locations, so that program must be in use
// and vao_ bound. An empty list leaves all GL state untouched.
void WorldPass::upload_and_draw(const std::vector<Vertex>& vertices, GLenum mode, Shading shading,
                                FrameStats& stats) {
  if (vertices.empty()) return;
  glUniform1f(world_->light.lit, shading == Shading::Lit ? 1.0f : 0.0f);
  glUniform1f(world_->light.fogged, shading == Shading::Sky ? 0.0f : 1.0f);
  glBindBuffer(GL_ARRAY_BUFFER, stream_);
  // Orphan the old store so the driver need not wait for the previous draw.
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, vertices.size() * sizeof(Vertex), vertices.data());
  // Has to follow the buffer binding, since attribute pointers record the buffer bound when they
  // are set. The stream buffer and the terrain's share one vertex array, hence the new layout for
  // each draw.
  bind_vertex_layout();
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  ++stats.draw_calls;
  if (mode == GL_TRIANGLES) stats.triangles += static_cast<int>(vertices.size() / 3);
}

void WorldPass::prepare_terrain(const Frame& frame) {
  const Terrain& terrain = frame.terrain;
  const std::uint64_t fingerprint = fingerprint_of(terrain);
  if (fingerprint != terrain_fingerprint_) {
    std::vector<Vertex> mesh;
    build_terrain(terrain, mesh);
    glBindBuffer(GL_ARRAY_BUFFER, terrain_vbo_);
    glBufferData(GL_ARRAY_BUFFER, mesh.size() * sizeof(Vertex), mesh.data(), GL_STATIC_DRAW);
    terrain_vertices_ = static_cast<GLsizei>(mesh.size());
    terrain_fingerprint_ = fingerprint;
  }
  // The map depends on the scenery's seed as well, so a new seed repaints the ground without
  // rebuilding the mesh. With no vertices the key is not stored, and the map is tried again later.
  const std::uint64_t map_key = fingerprint * 31 + frame.scenery.seed;
  if (map_key != map_key_ && terrain_vertices_ > 0) {
    upload_texture(ground_map_, kGroundMapSize,
                   ground_map(terrain, frame.scenery.seed, kGroundMapSize), false);
    map_key_ = map_key;
  }
  // Comes after the mesh is settled, so the scenery gets the fingerprint of the terrain about to
  // be drawn.
  scenery_.prepare(frame, terrain_fingerprint_);
}

void WorldPass::draw_terrain(const Frame& frame, const CameraView& view, FrameStats& stats) {
  if (terrain_vertices_ == 0) return;
  const Terrain& t = frame.terrain;
  const Ground& g = world_ == &shadowed_             ? ground_shadowed_
                    : frame.quality == Quality::High ? ground_high_
                                                     : ground_low_;
  g.light.set(g.program, frame.environment, view);
  if (world_ == &shadowed_) g.light.set_shadow(shadow_map_.lookup(), shadow_map_.texel());
  glUniform2f(g.map_origin, t.origin.x, t.origin.z);
  // The extent spans the gaps between points, not the points: 65 columns 2 apart cover 128.
  glUniform2f(g.map_size, (t.columns - 1) * t.spacing, (t.rows - 1) * t.spacing);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, ground_map_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, ground_detail_);
  // Unit 0 is made active again because other code, such as upload_texture, binds without choosing
  // a unit.
  glActiveTexture(GL_TEXTURE0);
  glBindBuffer(GL_ARRAY_BUFFER, terrain_vbo_);
  bind_vertex_layout();
  glDrawArrays(GL_TRIANGLES, 0, terrain_vertices_);
  ++stats.draw_calls;
  stats.triangles += terrain_vertices_ / 3;
  // The ground has its own program; this returns to world_'s, whose uniforms the later draws set.
  use_world(frame, view);
}

// Needs world_ to be chosen already. The shadow lookup is this camera's, so it must come after the
// shadow map's begin().
void WorldPass::use_world(const Frame& frame, const CameraView& view) {
  world_->light.set(world_->program, frame.environment, view);
  if (world_ == &shadowed_) world_->light.set_shadow(shadow_map_.lookup(), shadow_map_.texel());
}

// Without a shadow map High flattens every caster along the sun onto the ground (Low only the
// marksman, and builds no plants' shadows). A flattened body overlaps itself many times over:
// the stencil lets each pixel darken once (the camera's clear left it at 0).
void WorldPass::draw_shadows(const CameraView& view, FrameStats& stats) {
  if (world_ == &shadowed_) return;
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_STENCIL_TEST);
  // The first fragment that passes raises the pixel to 1, and later ones fail the test against 0.
  // Plant shadows and bodies share the count, so a body's shadow over a plant's does not darken
  // twice.
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // Set by hand for the plant shadows; upload_and_draw sets its own values, but only for a list
  // that is not empty.
  glUniform1f(world_->light.lit, 0.0f);
  glUniform1f(world_->light.fogged, 1.0f);
  scenery_.draw_plant_shadows(view, stats);
  upload_and_draw(shadows_, GL_TRIANGLES, Shading::Unlit, stats);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
}

// Builds a mesh on first request and reuses it. Later poses under the same key are ignored, so
// this suits models that is_posed() turns down.
const std::vector<Vertex>& WorldPass::still_mesh(const Model& model) {
  auto [it, fresh] = still_meshes_.try_emplace(mesh_key(model));
  if (fresh) {
    MeshBuilder built;
    build_model(model.name, model.pose, model.variant, built);
    it->second = std::move(built.vertices);
  }
  return it->second;
}

// Brings back the program and vertex array after a pass that uses its own. The uniforms need no
// resetting, as GL keeps them with the program.
void WorldPass::resume_world() const {
  glUseProgram(world_->program.id());
  glBindVertexArray(vao_);
}

void WorldPass::draw(const Frame& frame, const Camera& camera, float aspect, FrameStats& stats) {
  const CameraView view(camera, aspect);
  glBindVertexArray(vao_);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The engine's axes are left-handed, so outward faces reach the screen clockwise.
  glFrontFace(GL_CW);

  const bool terrain_seen =
      frame.terrain.visible && on_layer(camera.culling_mask, frame.terrain.layer);
  if (terrain_seen) prepare_terrain(frame);
  // High casts through the sun's shadow map where this GPU affords one, else flattens every
  // caster along the sun; Low keeps the blobs under the models.
  const bool high = terrain_seen && frame.quality == Quality::High;
  // A camera that does not clear to the sky gets flattened shadows even on High.
  const bool mappable = high && shadow_maps_ && camera.clear == ClearFlags::Sky;
  GLint framebuffer = 0, viewport[4] = {};
  if (mappable) {
    // Read before begin(), so that end() can put the caller's target and viewport back after the
    // shadow pass. The queries are skipped when no map is wanted.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
  }
  const bool mapped =
      mappable && shadow_map_.begin(frame.environment, frame.terrain, view);
  const Color shade = shadow_colour(frame.environment);
  opaque_.clear();
  casters_.clear();
  posed_.clear();
  translucent_.clear();
  shadows_.clear();
  for (const Model& model : frame.models) {
    if (!on_layer(camera.culling_mask, model.layer)) continue;
    // The largest axis keeps the bounding sphere big enough under uneven scale: radius 1.2 with
    // scale (1, 2, 1) gives 2.4.
    const float reach = std::max({model.scale.x, model.scale.y, model.scale.z});
    const float radius = model_radius(model.name) * reach;
    const float shadow = shadow_radius(model.name);
    const bool casts = model.shadow && shadow > 0 && terrain_seen;
    const bool seen = view.sees(model.position, radius);
    // Tested apart from `seen`, because a model outside the view can still throw its shadow into
    // it.
    const bool mapped_caster = mapped && casts && shadow_map_.covers(model.position, radius);
    if (!seen && !mapped_caster) continue;
    Affine world = Affine::trs(model.position, model.rotation, model.scale);
    // Low keeps blobs, but for the marksman's own shadow: a blob under his feet is out of his
    // sight, his flattened shape at the foot of the view is not.
    const bool flattened = seen && casts && !mapped && (high || model.shadow_only);
    // The shadow lies on one level plane, taken at the model's position and lifted slightly to
    // stay clear of the terrain's surface.
    const float ground =
        flattened ? frame.terrain.height_at(model.position.x, model.position.z) + 0.03f : 0.0f;
    if (is_posed(model.name)) {
      // Placed on the GPU; only a flattened shadow is laid on the CPU, where the grass reads it.
      const PosedModels::Flattened flat{ground, frame.environment.sun_direction, shade, &shadows_};
      posed_.add(model, world, seen && !model.shadow_only, mapped_caster,
                 flattened ? &flat : nullptr);
    } else {
      // Done before the `seen` test, so models out of view still reach the shadow map.
      if (mapped_caster) casters_.append(still_mesh(model), world, model.tint);
      if (!seen) continue;
      // A shadow-only body is posed into a scratch mesh, and only for its flattened shadow.
      MeshBuilder* mesh = !model.shadow_only ? &opaque_ : flattened ? &unseen_ : nullptr;
      // opaque_ already holds earlier models, so this marks where the new one starts: after 300
      // vertices, a model of 36 projects just 300 to 336.
      const size_t from = mesh ? mesh->vertices.size() : 0;
      if (mesh) mesh->append(still_mesh(model), world, model.tint);
      if (flattened) {
        project_shadow(mesh->vertices, from, mesh->vertices.size(), frame.environment.sun_direction,
                       ground, shade, shadows_);
        // Emptied for the next shadow-only body; its triangles are never drawn themselves.
        if (model.shadow_only) unseen_.clear();
      }
    }
    if (seen && casts && !mapped && !flattened) {
      // The blobs join translucent_ ahead of the effects, which are added after this loop, so
      // effects blend over them.
      build_shadow(frame.terrain, model.position, shadow * std::max(model.scale.x, model.scale.z),
                   translucent_);
    }
  }
  // Chosen before use_world and the draws below, which all read it.
  world_ = mapped ? &shadowed_ : &plain_;
  if (mapped) {
    // Borrows stream_ for the casters. The shadow draw must come before upload_and_draw replaces
    // the buffer's contents.
    glBindBuffer(GL_ARRAY_BUFFER, stream_);
    glBufferData(GL_ARRAY_BUFFER, casters_.vertices.size() * sizeof(Vertex),
                 casters_.vertices.data(), GL_STREAM_DRAW);
    shadow_map_.draw(0, static_cast<GLsizei>(casters_.vertices.size()), stats);
    scenery_.draw_plant_casters(shadow_map_, stats);
    posed_.draw_casters(shadow_map_, stats);
    // The plant and posed casters may have bound other vertex arrays, so vao_ is bound again for
    // what follows.
    glBindVertexArray(vao_);
    shadow_map_.end(framebuffer, viewport);
  }
  use_world(frame, view);
  if (terrain_seen) {
    draw_terrain(frame, view, stats);
    scenery_.draw_plants(view, stats);
  }
  for (const Effect& effect : frame.effects) {
    if (!on_layer(camera.culling_mask, effect.layer)) continue;
    if (!view.sees(effect.position, 3 * effect.size)) continue;
    // Must run before opaque_ is uploaded just below, because spent cases are added to it.
    build_effect(effect, view.basis, translucent_, opaque_);
  }
  upload_and_draw(opaque_.vertices, GL_TRIANGLES, Shading::Lit, stats);
  if (!posed_.empty()) {
    posed_.draw(mapped, frame.environment, view, shadow_map_, stats);
    resume_world();
  }
  if (terrain_seen) {
    // Reads shadows_, so it has to come after the model loop has filled it. Without a mapped
    // shadow the grass gets a null map and uses the flattened triangles.
    scenery_.draw_grass(frame, view, {mapped ? &shadow_map_ : nullptr, &shadows_, shade},
                        world_->program, vao_, stats);
  }

  // The sky goes behind everything, drawn last so the depth test skips what the scene covers.
  if (camera.clear == ClearFlags::Sky) {
    // The dome is worked out again only when the place, its size or the eye (by metres)
    // changes: at nine-tenths of the far plane a step of the eye does not show.
    struct {
      Environment env;
      float radius;
      int x, y, z;
    } key{frame.environment, camera.far_plane * 0.9f, 0, 0, 0};
    const Vec3 eye = view.basis.origin;
    // Floor, not truncation, keeps cells equally wide across zero: an x of -2.2 falls in -3.
    // Moving inside a cell keeps the dome built around the earlier eye.
    key.x = static_cast<int>(std::floor(eye.x)), key.y = static_cast<int>(std::floor(eye.y));
    key.z = static_cast<int>(std::floor(eye.z));
    // Hashed as bytes: every member is four bytes wide, so there is no padding to read.
    static_assert(sizeof key == sizeof(Environment) + 4 * sizeof(float));
    std::uint64_t h = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&key);
    for (size_t i = 0; i < sizeof key; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    // One dome is kept, so two sky cameras with different keys rebuild it in turn.
    if (h != sky_key_) {
      sky_.clear();
      sky_blended_.clear();
      build_sky(frame.environment, eye, key.radius, sky_, sky_blended_);
      sky_key_ = h;
    }
    // Dome and hills share a radius and rely on draw order, so depth is tested but not written.
    // Culling is off, so their winding does not matter.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    upload_and_draw(sky_, GL_TRIANGLES, Shading::Sky, stats);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    upload_and_draw(sky_blended_, GL_TRIANGLES, Shading::Sky, stats);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }
  // Does nothing when the shadow map was used.
  if (terrain_seen) draw_shadows(view, stats);

  if (!translucent_.empty()) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Solid things still hide these shapes, but the shapes do not hide each other. They blend in
    // the order they were added, without sorting.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    upload_and_draw(translucent_, GL_TRIANGLES, Shading::Unlit, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  if (camera.draw_debug_lines && !frame.debug_lines.empty()) {
    lines_.clear();
    for (const DebugLine& line : frame.debug_lines) {
      lines_.push_back({line.from, pack(line.colour)});
      lines_.push_back({line.to, pack(line.colour)});
    }
    // Depth testing is still on, so the scene covers lines behind it. They count as a draw call
    // but add no triangles.
    upload_and_draw(lines_, GL_LINES, Shading::Unlit, stats);
  }
  // Leaves culling off and no vertex array bound for whatever draws next; depth testing stays
  // enabled.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace veldt::render
