#include "render/posed_models.h"

#include "render/models/models.h"
#include "render/world_geometry.h"

namespace veldt::render {

bool PosedModels::Program::init(GlApi api, PartsProgram kind, std::string* error) {
  if (!build_parts_program(api, kind, program, error)) return false;
  light.locate(program);
  parts = program.uniform("u_parts");
  tint = program.uniform("u_tint");
  flatten = program.uniform("u_flatten");
  shadow_light = program.uniform("u_light");
  return true;
}

bool PosedModels::init(GlApi api, std::string* error) {
  if (!lit_.init(api, PartsProgram::lit, error) ||
      !shadowed_.init(api, PartsProgram::shadowed, error) ||
      !flat_.init(api, PartsProgram::flat_shadow, error) ||
      !depth_.init(api, PartsProgram::depth, error))
    return false;
  glGenVertexArrays(1, &vao_);
  return true;
}

PosedModels::~PosedModels() {
  for (auto& [name, mesh] : meshes_) glDeleteBuffers(1, &mesh.buffer);
  glDeleteVertexArrays(1, &vao_);
}

void PosedModels::clear() {
  queued_.clear();
  rows_.clear();
}

const PosedModels::Mesh& PosedModels::mesh_of(const std::string& name) {
  auto [it, fresh] = meshes_.try_emplace(name);
  Mesh& mesh = it->second;
  if (!fresh) return mesh;
  MeshBuilder built(MeshBuilder::Mode::parts);
  build_parts(name, built);
  std::vector<PartVertex> gpu(built.vertices.size());
  for (size_t i = 0; i < gpu.size(); ++i) {
    const Vertex& v = built.vertices[i];
    gpu[i] = {v.position, v.rgba, v.normal, built.vertices[i - i % 3].normal & 0xffffffu};
  }
  glGenBuffers(1, &mesh.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
  glBufferData(GL_ARRAY_BUFFER, gpu.size() * sizeof(PartVertex), gpu.data(), GL_STATIC_DRAW);
  mesh.vertices = static_cast<GLsizei>(gpu.size());
  mesh.rest = distinct_corners(built.vertices);
  return mesh;
}

void PosedModels::add(const Model& model, const Affine& world, bool seen, bool caster, bool flat,
                      float flat_ground) {
  const Mesh& mesh = mesh_of(model.name);
  frames_.clear();
  pose_parts(model.name, model.pose, mesh.rest, frames_);
  const int parts = static_cast<int>(frames_.frames.size());
  if (parts > MeshBuilder::kMaxParts || mesh.vertices == 0) return;
  queued_.push_back({&mesh, rows_.size(), parts, model.tint, seen, caster, flat, flat_ground});
  for (const Affine& part : frames_.frames) {
    const Affine f = world * part;
    rows_.insert(rows_.end(), {f.x.x, f.y.x, f.z.x, f.origin.x, f.x.y, f.y.y, f.z.y, f.origin.y,
                               f.x.z, f.y.z, f.z.z, f.origin.z});
  }
}

void PosedModels::draw_one(const Program& p, const Queued& q, Colour tint,
                           FrameStats& stats) const {
  glUniform4fv(p.parts, 3 * q.parts, rows_.data() + q.rows);
  glUniform4f(p.tint, tint.r, tint.g, tint.b, tint.a);
  glBindBuffer(GL_ARRAY_BUFFER, q.mesh->buffer);
  bind_parts_layout();
  glDrawArrays(GL_TRIANGLES, 0, q.mesh->vertices);
  ++stats.draw_calls;
  stats.triangles += q.mesh->vertices / 3;
}

void PosedModels::draw_casters(const ShadowMap& map, FrameStats& stats) {
  glUseProgram(depth_.program.id());
  glUniformMatrix4fv(depth_.shadow_light, 1, GL_FALSE, map.light().data());
  glBindVertexArray(vao_);
  for (const Queued& q : queued_) {
    if (q.caster) draw_one(depth_, q, q.tint, stats);
  }
}

void PosedModels::draw(bool shadowed, const Environment& env, const CameraView& view,
                       const ShadowMap& map, FrameStats& stats) {
  const Program& p = shadowed ? shadowed_ : lit_;
  p.light.set(p.program, env, view);
  if (shadowed) p.light.set_shadow(map.lookup(), map.texel());
  glBindVertexArray(vao_);
  for (const Queued& q : queued_) {
    if (q.seen) draw_one(p, q, q.tint, stats);
  }
}

void PosedModels::draw_flat_shadows(const Environment& env, const CameraView& view,
                                    FrameStats& stats) {
  flat_.light.set(flat_.program, env, view);
  glUniform1f(flat_.light.lit, 0.0f);
  const Vec3 d = shadow_direction(env.sun_direction);
  const Colour shade = shadow_colour(env);
  glBindVertexArray(vao_);
  for (const Queued& q : queued_) {
    if (!q.flat) continue;
    glUniform4f(flat_.flatten, d.x, d.y, d.z, q.flat_ground);
    draw_one(flat_, q, shade, stats);
  }
}

}  // namespace veldt::render
